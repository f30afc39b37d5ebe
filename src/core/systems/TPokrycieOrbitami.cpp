#include "systems/TPokrycieOrbitami.h"

#include "systems/GrupyPokryc.h"
#include "systems/TCzesciBloku.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace tarvomund {

namespace {

constexpr uint32_t Zadna = std::numeric_limits<uint32_t>::max();
constexpr int MaxPunktow = 64;
// The most entries (two bytes each) of the orbits' lists of t-subsets kept while the orbits are listed.
constexpr std::size_t MaxZapamietanychJednostek = std::size_t{4} << 20;
// One move in so many adds a random orbit covering the chosen subset instead of the best one.
constexpr int SzumCo = 64;
// An orbit added in one of the last so many moves is not given up, so that a move is not undone
// at once. Two moves rather than one: under the groups whose designs come rarely (3xZ7:3+3 for
// C(24,6,4), 2xZ15:4 for C(30,8,3), 3xZ7:3+5 for C(26,7,3)) their best designs then come in half
// the time; three moves slow the descents under 2xZ11:5+5.
constexpr int ChronionychRuchow = 2;

// Binomials C(a, b) for a <= 64, b <= 64, held at UINT64_MAX where they would overflow.
class TDwumiany {
public:
    TDwumiany()
    {
        for (int a = 0; a <= MaxPunktow; ++a) {
            c_[Indeks(a, 0)] = 1;
            for (int b = 1; b <= a; ++b) {
                const uint64_t x = c_[Indeks(a - 1, b - 1)];
                const uint64_t y = b <= a - 1 ? c_[Indeks(a - 1, b)] : 0;
                c_[Indeks(a, b)] = x > std::numeric_limits<uint64_t>::max() - y ? std::numeric_limits<uint64_t>::max()
                                                                               : x + y;
            }
        }
    }
    uint64_t operator()(int a, int b) const { return b > a ? 0 : c_[Indeks(a, b)]; }

private:
    static std::size_t Indeks(int a, int b) { return static_cast<std::size_t>(a) * (MaxPunktow + 1) + static_cast<std::size_t>(b); }
    std::array<uint64_t, (MaxPunktow + 1) * (MaxPunktow + 1)> c_{};
};

const TDwumiany& Dwumiany()
{
    static const TDwumiany dwumiany;
    return dwumiany;
}

// Colex ranks of the k-subsets of n numbers (C(s0, 1) + C(s1, 2) + ... over the subset's numbers in
// order) read a byte at a time: what a byte of the mask adds to the rank when so many of the
// subset's numbers lie below it. Listing the orbits of bets ranks every image of a bet, one step a
// byte instead of one a number.
class TRangiBajtami {
public:
    TRangiBajtami(int n, int k) : bajtow_((n + 7) / 8), k_(k), tablica_(static_cast<std::size_t>(bajtow_) * 256 * (k + 1), 0)
    {
        const TDwumiany& c = Dwumiany();
        for (int b = 0; b < bajtow_; ++b)
            for (int v = 0; v < 256; ++v)
                for (int pod = 0; pod + std::popcount(static_cast<unsigned>(v)) <= k; ++pod) {
                    uint64_t r = 0;
                    int i = pod;
                    for (unsigned reszta = static_cast<unsigned>(v); reszta; reszta &= reszta - 1)
                        r += c(8 * b + std::countr_zero(reszta), ++i);
                    tablica_[Indeks(b, v, pod)] = r;
                }
    }
    uint64_t operator()(uint64_t maska) const
    {
        uint64_t r = 0;
        int pod = 0;
        for (int b = 0; maska; ++b, maska >>= 8) {
            const auto v = static_cast<unsigned>(maska & 0xff);
            r += tablica_[Indeks(b, static_cast<int>(v), pod)];
            pod += std::popcount(v);
        }
        return r;
    }

private:
    std::size_t Indeks(int b, int v, int pod) const
    {
        return (static_cast<std::size_t>(b) * 256 + static_cast<std::size_t>(v)) * static_cast<std::size_t>(k_ + 1) +
               static_cast<std::size_t>(pod);
    }
    int bajtow_;
    int k_;
    std::vector<uint64_t> tablica_;
};

uint64_t Obraz(uint64_t maska, const TPermutacja& g)
{
    uint64_t obraz = 0;
    for (; maska; maska &= maska - 1)
        obraz |= uint64_t{1} << g[static_cast<std::size_t>(std::countr_zero(maska))];
    return obraz;
}

// The next subset of as many numbers in colex order (Gosper's step); 0 after the last one of n numbers.
uint64_t Nastepny(uint64_t maska, int n)
{
    const uint64_t najnizszy = maska & (~maska + 1);
    const uint64_t wyzej = maska + najnizszy;
    if (wyzej == 0 || (n < 64 && wyzej >> n) != 0)
        return 0;
    // Dividing by the lowest bit is a shift (a division would take a fifth of the listing).
    return (((wyzej ^ maska) >> 2) >> std::countr_zero(maska)) | wyzej;
}

} // namespace

bool TPokrycieOrbitami::Obsluguje(const TParametryPokrycia& p)
{
    return p.Poprawne() && p.m == p.t && p.n <= MaxPunktow && p.k < p.n && Dwumiany()(p.n, p.k) <= MaxZakladow &&
           TCzesciBloku::Mozliwe(p.n, p.k, p.t);
}

uint64_t TPokrycieOrbitami::Pamiec(const TParametryPokrycia& p, std::size_t rzadGrupy)
{
    const TDwumiany& c = Dwumiany();
    const uint64_t orbit = c(p.n, p.k) / std::max<std::size_t>(rzadGrupy, 1) + 1;
    constexpr uint64_t NaOrbite = sizeof(uint64_t) * 3 + sizeof(uint32_t) * 3 + 1;
    // Every orbit of t-subsets is listed with the orbits of bets covering it; the bit per bet is
    // given back once they are.
    return orbit * (NaOrbite + c(p.k, p.t) * sizeof(uint32_t)) + c(p.n, p.k) / 8;
}

TPokrycieOrbitami::TPokrycieOrbitami(const TParametryPokrycia& p, const TOrbity& orbity, uint64_t ziarno)
    : p_(p), losowe_(ziarno), orbity_(orbity)
{
    const TDwumiany& c = Dwumiany();
    const std::vector<TPermutacja>& grupa = orbity.Grupa().Elementy();
    const uint32_t jednostek = orbity.Ile();
    // Every bet in colex order; the first of an orbit met stands for it, its images are marked.
    std::vector<uint64_t> odwiedzone((c(p.n, p.k) + 63) / 64, 0);
    auto odwiedz = [&](uint64_t r) {
        const uint64_t bit = uint64_t{1} << (r & 63);
        const bool bylo = (odwiedzone[static_cast<std::size_t>(r >> 6)] & bit) != 0;
        odwiedzone[static_cast<std::size_t>(r >> 6)] |= bit;
        return !bylo;
    };
    const uint64_t pierwszyBlok = p.k == 64 ? ~uint64_t{0} : (uint64_t{1} << p.k) - 1;
    const TRangiBajtami ranga(p.n, p.k);
    // Colex order: the rank of a bet is its place in the enumeration.
    uint64_t numer = 0;
    for (uint64_t blok = pierwszyBlok; blok != 0; blok = Nastepny(blok, p.n), ++numer) {
        if (!odwiedz(numer))
            continue;
        uint32_t obrazow = 1;
        for (const TPermutacja& g : grupa)
            if (odwiedz(ranga(Obraz(blok, g))))
                ++obrazow;
        reprezentant_.push_back(blok);
        koszt_.push_back(obrazow);
    }
    odwiedzone = {};
    const auto orbit = static_cast<uint32_t>(koszt_.size());

    // Which orbits of bets cover each orbit of t-subsets: counted, then filled in. Listing an
    // orbit's t-subsets is most of that work, so the first orbits' lists are kept from the count
    // to the filling in, two bytes an entry, within a small budget; the rest are listed again.
    wiersze_.resize(static_cast<std::size_t>(p.t));
    znacznik_.assign(jednostek, 0);
    pierwszyZ_.assign(jednostek + 1, 0);
    jednostekOrbity_.resize(orbit);
    std::vector<uint16_t> zapamietane;
    if (jednostek <= std::numeric_limits<uint16_t>::max() + 1u)
        zapamietane.reserve(std::min<std::size_t>(static_cast<std::size_t>(orbit) * c(p.k, p.t),
                                                  MaxZapamietanychJednostek));
    uint32_t zapamietanychOrbit = 0;
    uint32_t najwiecejJednostek = 0;
    for (uint32_t j = 0; j < orbit; ++j) {
        Jednostki(j);
        for (uint32_t e : jednostki_)
            ++pierwszyZ_[e + 1];
        if (zapamietanychOrbit == j && zapamietane.size() + jednostki_.size() <= zapamietane.capacity()) {
            zapamietane.insert(zapamietane.end(), jednostki_.begin(), jednostki_.end());
            ++zapamietanychOrbit;
        }
        jednostekOrbity_[j] = static_cast<uint32_t>(jednostki_.size());
        najwiecejJednostek = std::max(najwiecejJednostek, jednostekOrbity_[j]);
    }
    bitowLicznika_ = std::max(1, static_cast<int>(std::bit_width(najwiecejJednostek)));
    ocena_.resize(orbit);
    OcenyPoczatkowe();
    for (uint32_t e = 0; e < jednostek; ++e)
        pierwszyZ_[e + 1] += pierwszyZ_[e];
    pokrywajace_.resize(pierwszyZ_.back());
    std::vector<uint32_t> wolne(pierwszyZ_.begin(), pierwszyZ_.end() - 1);
    for (uint32_t j = 0, wpis = 0; j < zapamietanychOrbit; ++j)
        for (uint32_t i = 0; i < jednostekOrbity_[j]; ++i, ++wpis)
            pokrywajace_[wolne[zapamietane[wpis]]++] = j;
    zapamietane = {};
    for (uint32_t j = zapamietanychOrbit; j < orbit; ++j) {
        Jednostki(j);
        for (uint32_t e : jednostki_)
            pokrywajace_[wolne[e]++] = j;
    }

    zmiana_.assign(orbit, -2);
    wybrane_ = TZbiorIndeksow(orbit);
    licznik_.assign(jednostek, 0);
    xorPokrywajacych_.assign(jednostek, 0);
    waga_.assign(jednostek, 1);
    niepokryte_ = TZbiorIndeksow(jednostek);
    for (uint32_t e = 0; e < jednostek; ++e)
        niepokryte_.Dodaj(e);
}

inline void TPokrycieOrbitami::DodajJednostke(uint64_t ranga)
{
    const uint32_t e = orbity_.Jednostka(ranga);
    if (znacznik_[e] != znak_) {
        znacznik_[e] = znak_;
        jednostki_.push_back(e);
    }
}

void TPokrycieOrbitami::Jednostki(uint32_t j)
{
    const TDwumiany& c = Dwumiany();
    jednostki_.clear();
    if (++znak_ == 0) {
        std::fill(znacznik_.begin(), znacznik_.end(), 0);
        znak_ = 1;
    }
    int i = 0;
    for (uint64_t b = reprezentant_[j]; b; b &= b - 1, ++i) {
        const int q = std::countr_zero(b);
        for (int w = 0; w < p_.t; ++w)
            wiersze_[static_cast<std::size_t>(w)][static_cast<std::size_t>(i)] = c(q, w + 1);
    }
    switch (p_.t) {
    case 1: ZbierzJednostki<0, 1>(0, 0); break;
    case 2: ZbierzJednostki<0, 2>(0, 0); break;
    case 3: ZbierzJednostki<0, 3>(0, 0); break;
    case 4: ZbierzJednostki<0, 4>(0, 0); break;
    case 5: ZbierzJednostki<0, 5>(0, 0); break;
    default: ZbierzJednostki(0, 0, 0); break;
    }
}

template <int Poziom, int T>
void TPokrycieOrbitami::ZbierzJednostki(int od, uint64_t ranga)
{
    if constexpr (Poziom == T) {
        DodajJednostke(ranga);
    } else {
        const auto& wiersz = wiersze_[static_cast<std::size_t>(Poziom)];
        for (int i = od; i <= p_.k - (T - Poziom); ++i)
            ZbierzJednostki<Poziom + 1, T>(i + 1, ranga + wiersz[static_cast<std::size_t>(i)]);
    }
}

// The colex rank of a t-subset of the representative's points is the sum of C(its i-th point, i),
// gathered point by point.
void TPokrycieOrbitami::ZbierzJednostki(int poziom, int od, uint64_t ranga)
{
    if (poziom == p_.t) {
        DodajJednostke(ranga);
        return;
    }
    const auto& wiersz = wiersze_[static_cast<std::size_t>(poziom)];
    for (int i = od; i <= p_.k - (p_.t - poziom); ++i)
        ZbierzJednostki(poziom + 1, i + 1, ranga + wiersz[static_cast<std::size_t>(i)]);
}

void TPokrycieOrbitami::OcenyPoczatkowe()
{
    // Nothing is covered and no weight has been raised: every orbit of bets gains all it covers.
    podniesien_ = 0;
    for (std::size_t j = 0; j < ocena_.size(); ++j)
        ocena_[j] = int64_t{jednostekOrbity_[j]} * Skala() + jednostekOrbity_[j];
}

void TPokrycieOrbitami::Wybierz(uint32_t j)
{
    wybrane_.Dodaj(j);
    zakladow_ += koszt_[j];
    int64_t tylkoOna = 0;
    Jednostki(j);
    for (uint32_t e : jednostki_) {
        if (licznik_[e] == 0) {
            // Newly covered: no other orbit gains it any more, and its weight stops growing.
            const int64_t zmiana = waga_[e] * Skala() + 1;
            for (uint32_t z = pierwszyZ_[e]; z < pierwszyZ_[e + 1]; ++z)
                ocena_[pokrywajace_[z]] -= zmiana;
            niepokryte_.Usun(e);
            waga_[e] += podniesien_;
            tylkoOna += waga_[e];
        } else if (licznik_[e] == 1) {
            // Its one chosen orbit no longer covers it alone.
            ocena_[xorPokrywajacych_[e]] -= waga_[e] * Skala();
        }
        ++licznik_[e];
        xorPokrywajacych_[e] ^= j;
    }
    // Everything it covers is covered now.
    ocena_[j] = tylkoOna * Skala();
}

void TPokrycieOrbitami::Porzuc(uint32_t j)
{
    wybrane_.Usun(j);
    zakladow_ -= koszt_[j];
    int64_t zysk = 0;
    Jednostki(j);
    for (uint32_t e : jednostki_) {
        --licznik_[e];
        xorPokrywajacych_[e] ^= j;
        if (licznik_[e] == 0) {
            zysk += waga_[e];
            waga_[e] -= podniesien_;
            const int64_t zmiana = waga_[e] * Skala() + 1;
            for (uint32_t z = pierwszyZ_[e]; z < pierwszyZ_[e + 1]; ++z)
                ocena_[pokrywajace_[z]] += zmiana;
            niepokryte_.Dodaj(e);
        } else if (licznik_[e] == 1) {
            ocena_[xorPokrywajacych_[e]] += waga_[e] * Skala();
        }
    }
    // The loop counted its own gain once more for every subset it uncovered; the count it kept is right.
    const int64_t niepokrytych = ocena_[j] & (Skala() - 1);
    ocena_[j] = (zysk - podniesien_ * niepokrytych) * Skala() + niepokrytych;
}

void TPokrycieOrbitami::Zachlannie()
{
    while (!niepokryte_.Pusty()) {
        const uint32_t e = niepokryte_.Losowy(losowe_);
        uint32_t najlepsza = Zadna;
        for (uint32_t z = pierwszyZ_[e]; z < pierwszyZ_[e + 1]; ++z) {
            const uint32_t j = pokrywajace_[z];
            if (najlepsza == Zadna || Wiecej(j, najlepsza))
                najlepsza = j;
        }
        Wybierz(najlepsza);
    }
}

void TPokrycieOrbitami::OdNowa()
{
    while (!wybrane_.Pusty())
        Porzuc(wybrane_.Ostatni());
    std::fill(waga_.begin(), waga_.end(), 1);
    OcenyPoczatkowe();
    std::fill(zmiana_.begin(), zmiana_.end(), -2);
    krok_ = 0;
    najmniejZakladow_ = std::numeric_limits<int64_t>::max();
    Zachlannie();
}

uint32_t TPokrycieOrbitami::NajmniejPotrzebny(bool pominZmienione)
{
    uint32_t wybrana = Zadna;
    int remisow = 0;
    for (uint32_t j : wybrane_) {
        if (pominZmienione && zmiana_[j] >= krok_ - ChronionychRuchow)
            continue;
        if (wybrana == Zadna || Wiecej(wybrana, j)) {
            wybrana = j;
            remisow = 1;
        } else if (Rowne(wybrana, j) && losowe_.Zakres(0, remisow++) == 0) {
            wybrana = j;
        }
    }
    return wybrana;
}

bool TPokrycieOrbitami::UsunNajmniejPotrzebny()
{
    if (niepokryte_.Pusty())
        najmniejZakladow_ = std::min(najmniejZakladow_, zakladow_);
    const uint32_t j = NajmniejPotrzebny(false);
    if (j == Zadna)
        return false;
    Porzuc(j);
    zmiana_[j] = krok_;
    return true;
}

void TPokrycieOrbitami::Krok()
{
    if (niepokryte_.Pusty())
        return;
    ++krok_;
    const uint32_t porzucona = NajmniejPotrzebny(true);
    if (porzucona != Zadna) {
        Porzuc(porzucona);
        zmiana_[porzucona] = krok_;
    }
    const uint32_t e = niepokryte_.Losowy(losowe_);
    // An add that brings the design back to as many bets as its smallest complete one since the
    // start gains nothing: of the orbits that cover the subset, only those that keep below it are
    // weighed while there are any. With orbits of unequal length this keeps the search among
    // designs of fewer bets, not merely of fewer orbits (under C(26,7,3) and 3xZ7 a fifth of a
    // second of it misses the 105 bets of five whole orbits a third as often).
    auto miesci = [&](uint32_t j) { return zakladow_ + koszt_[j] < najmniejZakladow_; };
    uint32_t dodana = Zadna;
    int remisow = 0;
    // Now and then a random orbit that covers the subset, so that the search does not circle.
    if (losowe_.Zakres(0, SzumCo - 1) == 0) {
        const uint32_t z = pierwszyZ_[e] + static_cast<uint32_t>(losowe_.Zakres(
                                               0, static_cast<int>(pierwszyZ_[e + 1] - pierwszyZ_[e]) - 1));
        if (zmiana_[pokrywajace_[z]] != krok_ && miesci(pokrywajace_[z]))
            dodana = pokrywajace_[z];
    }
    const bool losowa = dodana != Zadna;
    for (uint32_t z = pierwszyZ_[e]; z < pierwszyZ_[e + 1] && !losowa; ++z) {
        const uint32_t j = pokrywajace_[z];
        if (zmiana_[j] == krok_ || !miesci(j))
            continue;
        if (dodana == Zadna || Wiecej(j, dodana)) {
            dodana = j;
            remisow = 1;
        } else if (Rowne(j, dodana) && losowe_.Zakres(0, remisow++) == 0) {
            dodana = j;
        }
    }
    // None keeps below it: the shortest orbit that covers the subset, the best of those for its bets.
    const bool zadnaNieMiesci = dodana == Zadna;
    for (uint32_t z = pierwszyZ_[e]; z < pierwszyZ_[e + 1] && zadnaNieMiesci; ++z) {
        const uint32_t j = pokrywajace_[z];
        if (zmiana_[j] == krok_)
            continue;
        if (dodana == Zadna || koszt_[j] < koszt_[dodana] || (koszt_[j] == koszt_[dodana] && Wiecej(j, dodana)))
            dodana = j;
    }
    if (dodana != Zadna) {
        Wybierz(dodana);
        zmiana_[dodana] = krok_;
    }
    // What stays uncovered weighs more: every orbit that would cover it gains as much.
    ++podniesien_;
}

bool TPokrycieOrbitami::OcenyZgodne()
{
    auto waga = [&](uint32_t e) { return licznik_[e] == 0 ? waga_[e] + podniesien_ : waga_[e]; };
    for (uint32_t j = 0; j < static_cast<uint32_t>(ocena_.size()); ++j) {
        const bool wybrana = wybrane_.Zawiera(j);
        int64_t ocena = 0;
        int64_t niepokrytych = 0;
        Jednostki(j);
        for (uint32_t e : jednostki_) {
            niepokrytych += licznik_[e] == 0 ? 1 : 0;
            if (wybrana ? licznik_[e] == 1 : licznik_[e] == 0)
                ocena += waga(e);
        }
        if (Ocena(j) != ocena || (ocena_[j] & (Skala() - 1)) != niepokrytych)
            return false;
    }
    return true;
}

std::vector<TBlok> TPokrycieOrbitami::Bloki() const
{
    std::vector<TBlok> wynik;
    wynik.reserve(wybrane_.Ile());
    for (uint32_t j : wybrane_)
        wynik.push_back(BlokZMaski(reprezentant_[j], p_.k));
    return wynik;
}

} // namespace tarvomund
