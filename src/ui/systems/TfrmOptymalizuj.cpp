/*
 * Lets the user shrink a loaded number system with a time-limited search that keeps its guarantee:
 * at least t hits in some bet when m of the system's numbers are drawn. A system has to be loaded
 * first; it sets the ranges of t and m, and each change of those refreshes the known record and
 * lower bound shown. Starting a run checks the task, locks the inputs and hands a copy of the task
 * to the worker object, which reports progress back to the widgets. Stopping only raises a shared
 * flag, so the finishing step alone unlocks the dialog, and it accepts the dialog when there is a
 * result to keep.
 */
#include "systems/TfrmOptymalizuj.h"

#include "app/KontekstPomocy.h"
#include "app/TekstyUI.h"
#include "app/TfrmKomunikat.h"
#include "systems/Metody.h"
#include "systems/RekordyPokrycUI.h"
#include "systems/TWyzarzaniePokrycia.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvomund {

namespace {

constexpr int SzerokoscPol = 150;
constexpr int DomyslneT = 3;

// Builds a label that looks like a sunken, right-aligned field, so figures the user cannot edit
// line up with the spin boxes. The object name makes the label findable from outside.
QLabel* Pole(QWidget* rodzic, const char* nazwa)
{
    auto* pole = new QLabel(rodzic);
    pole->setObjectName(QLatin1String(nazwa));
    pole->setFrameShape(QFrame::Panel);
    pole->setFrameShadow(QFrame::Sunken);
    pole->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pole;
}

// "1 zakład", "2 zakłady", "5 zakładów", "22 zakłady", "12 zakładów": the Polish forms after a count.
QString Liczebnik(std::size_t ile, const QString& jeden, const QString& kilka, const QString& wiele)
{
    // Only exactly 1 takes the singular, so 21 falls through to the last form. The tens digit
    // keeps the teens out of the 2 to 4 rule: 22 has units 2 and tens 2 and gives "zakłady", while
    // 12 and 112 have tens 1 and give "zakładów".
    const std::size_t jednosci = ile % 10;
    const std::size_t dziesiatki = ile % 100 / 10;
    const QString& forma = ile == 1                                           ? jeden
                           : jednosci >= 2 && jednosci <= 4 && dziesiatki != 1 ? kilka
                                                                              : wiele;
    return QStringLiteral("%1 ").arg(ile) + forma;
}

QString Zakladow(std::size_t ile)
{
    return Liczebnik(ile, QStringLiteral("zakład"), QStringLiteral("zakłady"), QStringLiteral("zakładów"));
}

} // namespace

TfrmOptymalizuj::TfrmOptymalizuj(QWidget* parent)
    : QDialog(parent), lblSystem_(new QLabel(this)), spT_(new QSpinBox(this)), spM_(new QSpinBox(this)),
      spCzas_(new QSpinBox(this)), stNajlepszy_(Pole(this, "stNajlepszy")), stDolne_(Pole(this, "stDolne")),
      Gauge1_(new QProgressBar(this)), lblWynik_(new QLabel(this)),
      btnStart_(new QPushButton(Tekst(TTekst::PodpSysStart), this)),
      btnStop_(new QPushButton(Tekst(TTekst::PodpSysStop), this)),
      btnZamknij_(new QPushButton(QStringLiteral("Zamknij"), this))
{
    setModal(true);
    setWindowTitle(QStringLiteral("Optymalizuj system"));
    UstawKontekstPomocy(this, KontekstOptymalizacji);
    spT_->setObjectName(QStringLiteral("spT"));
    spM_->setObjectName(QStringLiteral("spM"));
    spCzas_->setObjectName(QStringLiteral("spCzas"));
    lblWynik_->setObjectName(QStringLiteral("lblWynik"));
    Gauge1_->setObjectName(QStringLiteral("Gauge1"));
    for (QSpinBox* pole : {spT_, spM_, spCzas_}) {
        pole->setMinimum(1);
        pole->setAlignment(Qt::AlignRight);
        pole->setMinimumWidth(SzerokoscPol);
    }
    spCzas_->setRange(1, MaxCzas);
    spCzas_->setValue(DomyslnyCzas);
    spT_->setToolTip(QStringLiteral("Ile trafionych liczb ma się znaleźć w co najmniej jednym zakładzie"));
    spM_->setToolTip(QStringLiteral("Ile liczb systemu musi zostać wylosowanych, by gwarancja obowiązywała"));
    Gauge1_->setRange(0, 100);
    Gauge1_->setValue(0);
    Gauge1_->setTextVisible(false);
    btnStop_->setEnabled(false);

    auto* siatka = new QGridLayout;
    const std::pair<QString, QWidget*> wiersze[] = {
        {QStringLiteral("Trafień w zakładzie (t)"), spT_},
        {QStringLiteral("Jeśli wylosowano z liczb systemu (m)"), spM_},
        {QStringLiteral("Limit czasu [s]"), spCzas_},
        {QStringLiteral("Najlepszy znany system"), stNajlepszy_},
        {QStringLiteral("Dolne ograniczenie"), stDolne_},
    };
    int wiersz = 0;
    for (const auto& [podpis, pole] : wiersze) {
        auto* etykieta = new QLabel(podpis, this);
        etykieta->setBuddy(pole);
        siatka->addWidget(etykieta, wiersz, 0);
        siatka->addWidget(pole, wiersz, 1);
        ++wiersz;
    }
    siatka->setColumnStretch(1, 1);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(btnStart_);
    przyciski->addWidget(btnStop_);
    przyciski->addStretch();
    przyciski->addWidget(btnZamknij_);
    btnStart_->setDefault(true);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lblSystem_);
    uklad->addLayout(siatka);
    uklad->addSpacing(6);
    uklad->addWidget(Gauge1_);
    uklad->addWidget(lblWynik_);
    uklad->addSpacing(6);
    uklad->addLayout(przyciski);
    // The dialog keeps to the size its layout asks for, so it follows longer or shorter label
    // texts and cannot be resized by hand.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // The signals are connected after the initial values are set, so construction does not trigger
    // the handlers.
    connect(spT_, &QSpinBox::valueChanged, this, [this](int t) {
        // m is never below t.
        spM_->setMinimum(t);
        // Raising the minimum refreshes the record by itself only if it pushes m up. When m was
        // already high enough its signal stays silent, so the refresh is needed here too.
        PokazRekord();
    });
    connect(spM_, &QSpinBox::valueChanged, this, &TfrmOptymalizuj::PokazRekord);
    connect(btnStart_, &QPushButton::clicked, this, &TfrmOptymalizuj::Start);
    connect(btnStop_, &QPushButton::clicked, this, &TfrmOptymalizuj::Stop);
    connect(btnZamknij_, &QPushButton::clicked, this, &TfrmOptymalizuj::reject);
}

TfrmOptymalizuj::~TfrmOptymalizuj()
{
    // The optimiser ends at its next look at the flag; the worker then joins its thread.
    przerwij_ = true;
}

// Reads at most MaxBlokow bets. On failure it shows a message, returns false and leaves the system
// loaded before untouched, because the source is replaced only after a successful read.
bool TfrmOptymalizuj::Wczytaj(const QString& plik, const QString& opis)
{
    TBladOdczytuPokrycia blad = TBladOdczytuPokrycia::Brak;
    std::optional<TSystemPokrycia> system = CzytajSystemPokrycia(plik.toStdString(), MaxBlokow, &blad);
    if (!system) {
        Komunikat(blad == TBladOdczytuPokrycia::ZaDuzo
                      ? QStringLiteral("System ma zbyt wiele zakładów do optymalizacji !")
                      : Tekst(TTekst::WystapilBladPodczasWczytywaniaSystemu),
                  ObrazekStop, PrzyciskiOK, this);
        return false;
    }
    zrodlo_ = std::move(*system);
    const TInfoGryRec& info = zrodlo_.Info;
    setWindowTitle(QStringLiteral("Optymalizuj system ") + opis);
    // A negative n is shown as 0, since converting it to an unsigned count would give a huge
    // number.
    lblSystem_->setText(QStringLiteral("System: %1, po %2 w zakładzie, %3")
                            .arg(Liczebnik(static_cast<std::size_t>(std::max(info.n, 0)), QStringLiteral("liczba"),
                                           QStringLiteral("liczby"), QStringLiteral("liczb")))
                            .arg(info.k)
                            .arg(Zakladow(zrodlo_.Zaklady.size())));
    // The guarantee the system was made for, or three hits if three drawn (as far as k allows).
    const int t = std::clamp(info.Metoda == static_cast<int32_t>(TMetoda::Gwarancyjna) ? info.Gwarancja + 1 : DomyslneT,
                             1, std::max(1, info.k));
    // The source is already replaced here because these calls can fire the handlers, which read
    // its n and k. A guarantee system with Gwarancja 3 and k = 6 starts at t = 4; another method
    // with k = 2 is clamped from 3 to 2. Both upper limits are kept at 1 or more even for an empty
    // header.
    spT_->setRange(1, std::max(1, info.k));
    spM_->setRange(t, std::max(t, info.n));
    spT_->setValue(t);
    // Starting with m = t makes the task a plain covering, the case the record table can describe.
    spM_->setValue(t);
    // Setting a spin box to the value it already has emits nothing, so the figures of a newly
    // loaded system are refreshed explicitly.
    PokazRekord();
    return true;
}

TParametryPokrycia TfrmOptymalizuj::Parametry() const
{
    return {zrodlo_.Info.n, zrodlo_.Info.k, spT_->value(), spM_->value()};
}

void TfrmOptymalizuj::PokazRekord()
{
    const TParametryPokrycia p = Parametry();
    if (!p.Klasyczne()) {
        // The table holds coverings (t = m) only.
        stNajlepszy_->setText(QStringLiteral("nie dotyczy (t < m)"));
        stDolne_->setText(QStringLiteral("–"));
        return;
    }
    const TOpisRekordu opis = OpisRekordu(p.n, p.k, p.t);
    stNajlepszy_->setText(opis.TekstNajlepszego());
    stDolne_->setText(opis.Dolne > 0 ? QString::number(opis.Dolne) : QStringLiteral("–"));
}

// The inputs, Start and Close are enabled exactly when Stop is not, so the parameters on screen
// stay those of the running task.
void TfrmOptymalizuj::UstawPraca(bool pracuje)
{
    pracuje_ = pracuje;
    for (QWidget* w : {static_cast<QWidget*>(spT_), static_cast<QWidget*>(spM_), static_cast<QWidget*>(spCzas_),
                       static_cast<QWidget*>(btnStart_), static_cast<QWidget*>(btnZamknij_)})
        w->setEnabled(!pracuje);
    btnStop_->setEnabled(pracuje);
}

void TfrmOptymalizuj::Start()
{
    // Nothing starts while a run is on or when the source has no numbers.
    if (pracuje_ || zrodlo_.Info.n <= 0)
        return;
    TZadaniePokrycia zadanie;
    zadanie.Parametry = Parametry();
    // The checks come before any state changes, so a refused task leaves the dialog idle and an
    // earlier result in place.
    switch (SprawdzZadanie(zadanie.Parametry)) {
    case TBladPokrycia::ZleParametry:
        Komunikat(QStringLiteral("Optymalizacja obejmuje zakłady najwyżej %1 liczb !").arg(MaxKOptymalizacji),
                  ObrazekOstrzezenie, PrzyciskiOK, this);
        return;
    case TBladPokrycia::ZaDuze:
        Komunikat(QStringLiteral("Zbyt wiele układów liczb do sprawdzenia – zmniejsz m !"), ObrazekOstrzezenie,
                  PrzyciskiOK, this);
        return;
    default:
        break;
    }
    zadanie.Sekundy = spCzas_->value();
    zadanie.Poczatkowe = zrodlo_.Zaklady;
    if (zadanie.Parametry.Klasyczne()) {
        // Nothing can be smaller than the lower bound: the run ends when it gets there.
        const TOpisRekordu rekord = OpisRekordu(zadanie.Parametry.n, zadanie.Parametry.k, zadanie.Parametry.t);
        zadanie.Cel = rekord.Dolne;
        // Zero stands for no known record. For t < m this whole block is skipped and the three
        // fields keep their defaults.
        zadanie.Znany = rekord.Najlepszy.value_or(0);
        zadanie.Rekordy = &RekordyPokryc();
    }
    wynik_.reset();
    // A previous Stop leaves the flag raised; unless it is lowered before the launch, the new run
    // would be told to end at once.
    przerwij_ = false;
    Gauge1_->setValue(0);
    lblWynik_->setText(QStringLiteral("Szukanie…"));
    UstawPraca(true);
    auto wynik = std::make_shared<TWynikPokrycia>();
    auto postep = [this](const TPostepPokrycia& p) {
        // Widgets may be touched only from the GUI thread, so the figures are copied and the
        // update is passed through the worker object.
        watek_.Synchronizuj([this, p] {
            Gauge1_->setValue(static_cast<int>(std::lround(p.Procent)));
            // Until a report carries a bet count the "Szukanie…" text stays.
            if (p.Zakladow > 0)
                lblWynik_->setText(QStringLiteral("Najlepszy wynik: ") + Zakladow(static_cast<std::size_t>(p.Zakladow)));
        });
    };
    // The task is moved into the closure, so the run does not depend on this method's locals. The
    // result is shared by both closures: the first fills it and the second hands it to Zakoncz.
    watek_.Uruchom([this, zadanie = std::move(zadanie), postep,
                    wynik] { *wynik = OptymalizujPokrycie(zadanie, przerwij_, postep); },
                   [this, wynik] { Zakoncz(*wynik); });
}

// Returns without waiting; the controls remain locked until Zakoncz runs.
void TfrmOptymalizuj::Stop()
{
    przerwij_ = true;
}

void TfrmOptymalizuj::Zakoncz(const TWynikPokrycia& wynik)
{
    UstawPraca(false);
    Gauge1_->setValue(0);
    // An error or an empty list keeps the dialog open and unlocked, with wynik_ still cleared from
    // the start of the run, so other parameters can be tried.
    if (wynik.Blad != TBladPokrycia::Brak || wynik.Zaklady.empty()) {
        lblWynik_->clear();
        Komunikat(QStringLiteral("Nie znaleziono pełnego systemu !"), ObrazekOstrzezenie, PrzyciskiOK, this);
        return;
    }
    lblWynik_->setText(QStringLiteral("Najlepszy wynik: ") + Zakladow(wynik.Zaklady.size()));
    // The bets are stored before accepting, so they are in place when the dialog reports success.
    wynik_ = wynik.Zaklady;
    accept();
}

// Escape and the window's close button also arrive here, so disabling Close is not enough:
// ignoring the call keeps the dialog open until the run has finished.
void TfrmOptymalizuj::reject()
{
    if (pracuje_)
        return;
    QDialog::reject();
}

} // namespace tarvomund
