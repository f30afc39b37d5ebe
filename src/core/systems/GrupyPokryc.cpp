/*
 * Proposes symmetry groups on the points 0..n-1, expands them, and sorts subsets and bets into
 * orbits under them. KandydaciGrup yields only generators with a name. TGrupa::Generuj closes
 * those generators into the full element list or gives up past a size limit. TOrbity takes the
 * closed group, numbers the orbits of all m-subsets once, and in Rozwin spreads chosen bets over
 * all their images. Permutations have a fixed-size buffer, of which only the first n entries mean
 * anything.
 */
#include "systems/GrupyPokryc.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace tarvomund {

namespace {

// Marks a subset no orbit has reached yet. Orbit numbers count up from 0, so this value must stay
// out of their range.
constexpr uint32_t BezOrbity = std::numeric_limits<uint32_t>::max();
// Groups of more elements are not tried: their orbits are too coarse to fit a covering well and
// expanding them costs more than it saves.
constexpr std::size_t MaxRzaduKandydata = 4000;
// Limits on the points a group leaves fixed: a single cycle may leave 3, several cycles together
// 12. For n = 12 that admits Z11+1 down to Z9+3, but not Z8 with 4 fixed.
constexpr int MaxStalychCykli = 12;
constexpr int MaxStalychJednegoCyklu = 3;

TPermutacja Tozsamosc(int n)
{
    TPermutacja p{};
    for (int i = 0; i < n; ++i)
        p[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    return p;
}

// c cycles of length L on the points 0..cL-1, each shifted by one; the rest stay fixed.
TPermutacja Przesuniecie(int n, int dlugosc, int cykli)
{
    // Starting from the identity is what keeps the leftover points fixed. With n = 7, length 3 and
    // 2 cycles: 0->1->2->0, 3->4->5->3, and 6 stays. The caller must keep cykli * dlugosc within
    // n.
    TPermutacja p = Tozsamosc(n);
    for (int c = 0; c < cykli; ++c)
        for (int i = 0; i < dlugosc; ++i)
            p[static_cast<std::size_t>(c * dlugosc + i)] = static_cast<uint8_t>(c * dlugosc + (i + 1) % dlugosc);
    return p;
}

std::string ZStalymi(std::string opis, int stalych)
{
    return stalych > 0 ? opis + "+" + std::to_string(stalych) : opis;
}

// The field of q = p^e elements (e > 1), its elements numbered by their coefficients over GF(p) as
// base-p digits; multiplication modulo the first monic polynomial of degree e without zero divisors.
class TCialo {
public:
    TCialo(int p, int e) : p_(p), e_(e), q_(1)
    {
        for (int i = 0; i < e; ++i)
            q_ *= p;
        // x^e = -(c_0 + c_1 x + ... ) for the polynomial numbered `wielomian`.
        for (int wielomian = 0; wielomian < q_; ++wielomian) {
            // Pomnoz reads redukcja_, so it has to be set before the table is filled. For q = 4,
            // polynomials 0, 1 and 2 fail on 2*2, 3*3 and 2*3, which give 0; number 3 (x^2 = x +
            // 1) is kept.
            redukcja_ = Cyfry(wielomian);
            iloczyn_.assign(static_cast<std::size_t>(q_) * static_cast<std::size_t>(q_), 0);
            bool cialo = true;
            for (int a = 0; a < q_ && cialo; ++a)
                for (int b = 0; b < q_ && cialo; ++b) {
                    const int c = Pomnoz(a, b);
                    iloczyn_[static_cast<std::size_t>(a * q_ + b)] = c;
                    // One zero product of non-zero factors rules the polynomial out and ends both
                    // loops. A finite commutative ring without such products is a field, so
                    // nothing more needs testing.
                    cialo = a == 0 || b == 0 || c != 0;
                }
            if (cialo)
                break;
        }
    }
    // Adds digit by digit modulo p without a carry, so it differs from integer addition: over 9
    // elements, 5 + 4 has digits (2,1) + (1,1) = (0,2), lowest first, which is 6.
    int Suma(int a, int b) const
    {
        int wynik = 0;
        for (int i = 0, waga = 1; i < e_; ++i, waga *= p_, a /= p_, b /= p_)
            wynik += (a % p_ + b % p_) % p_ * waga;
        return wynik;
    }
    int Iloczyn(int a, int b) const { return iloczyn_[static_cast<std::size_t>(a * q_ + b)]; }
    // An element whose powers give every non-zero element.
    int Pierwotny() const
    {
        for (int g = 2; g < q_; ++g) {
            // Counts the multiplicative order of g. The walk returns to 1 because g is a non-zero
            // element of a field; for q = 4, g = 2 goes 2, 3, 1 and has order 3 = q - 1.
            int rzad = 1;
            for (int x = g; x != 1; x = Iloczyn(x, g))
                ++rzad;
            if (rzad == q_ - 1)
                return g;
        }
        return 1;
    }

private:
    // Lowest digit first, so index i is the coefficient of x^i: for p = 3, e = 2, 5 becomes {2,
    // 1}.
    std::vector<int> Cyfry(int a) const
    {
        std::vector<int> cyfry(static_cast<std::size_t>(e_));
        for (int& c : cyfry) {
            c = a % p_;
            a /= p_;
        }
        return cyfry;
    }
    // Horner's rule over b's digits, from the highest: wynik = wynik * x + b_i * a.
    int Pomnoz(int a, int b) const
    {
        const std::vector<int> ca = Cyfry(a);
        const std::vector<int> cb = Cyfry(b);
        std::vector<int> w(static_cast<std::size_t>(e_), 0);
        for (int i = e_ - 1; i >= 0; --i) {
            // The top coefficient would become x^e after the shift, so it is saved before being
            // overwritten and folded back through redukcja_ below.
            const int gora = w.back();
            for (int j = e_ - 1; j > 0; --j)
                w[static_cast<std::size_t>(j)] = w[static_cast<std::size_t>(j - 1)];
            w[0] = 0;
            for (int j = 0; j < e_; ++j) {
                const auto jj = static_cast<std::size_t>(j);
                // The subtraction can go negative and % keeps the sign in C++, hence adding p and
                // reducing again.
                w[jj] = ((w[jj] - gora * redukcja_[jj] + ca[jj] * cb[static_cast<std::size_t>(i)]) % p_ + p_) % p_;
            }
        }
        int wynik = 0;
        for (int j = e_ - 1; j >= 0; --j)
            wynik = wynik * p_ + w[static_cast<std::size_t>(j)];
        return wynik;
    }

    int p_;
    int e_;
    int q_;
    std::vector<int> redukcja_;
    std::vector<int> iloczyn_;
};

// The prime p and exponent e > 1 with p^e = q, or nullopt when q is not such a power.
std::optional<std::pair<int, int>> PotegaPierwszej(int q)
{
    // The first divisor found is the smallest and therefore prime, so it alone decides: 27 gives
    // (3, 3), while 12 gives 2^2 = 4, not 12, and nullopt. A prime q finds no divisor and also
    // ends as nullopt.
    for (int p = 2; p * p <= q; ++p) {
        if (q % p != 0)
            continue;
        int e = 0;
        for (int r = q; r % p == 0; r /= p)
            ++e;
        int potega = 1;
        for (int i = 0; i < e; ++i)
            potega *= p;
        return potega == q ? std::optional<std::pair<int, int>>({p, e}) : std::nullopt;
    }
    return std::nullopt;
}

// x -> ax + b over the field of q = p^e elements on the first q numbers (b any, a in the subgroup of
// each order d of the multipliers), a few numbers fixed: groups the cyclic shifts miss.
void DodajAfiniczneNadCialem(int n, std::vector<TKandydatGrupy>& kandydaci)
{
    for (int q = 4; q <= n; ++q) {
        const int stalych = n - q;
        const auto potega = PotegaPierwszej(q);
        if (stalych > MaxStalychJednegoCyklu || !potega)
            continue;
        const TCialo cialo(potega->first, potega->second);
        std::vector<TPermutacja> przesuniecia;
        // Shifts by 1, p, p^2, ... are enough: their combinations give all q translations, since
        // every element is a digit sum of these.
        for (int i = 0, jednostka = 1; i < potega->second; ++i, jednostka *= potega->first) {
            TPermutacja t = Tozsamosc(n);
            for (int x = 0; x < q; ++x)
                t[static_cast<std::size_t>(x)] = static_cast<uint8_t>(cialo.Suma(x, jednostka));
            przesuniecia.push_back(t);
        }
        const std::string opis = "GF(" + std::to_string(q) + ")";
        const int pierwotny = cialo.Pierwotny();
        for (int d = 1; d < q; ++d) {
            if ((q - 1) % d != 0 || static_cast<std::size_t>(q) * static_cast<std::size_t>(d) > MaxRzaduKandydata)
                continue;
            std::vector<TPermutacja> generatory = przesuniecia;
            if (d > 1) {
                // The primitive element raised to (q - 1) / d has order exactly d, so the group
                // has q * d elements. For q = 27 and d = 13 that is the square of the primitive
                // element and 351 elements.
                int a = 1;
                for (int i = 0; i < (q - 1) / d; ++i)
                    a = cialo.Iloczyn(a, pierwotny);
                TPermutacja mnozenie = Tozsamosc(n);
                for (int x = 0; x < q; ++x)
                    mnozenie[static_cast<std::size_t>(x)] = static_cast<uint8_t>(cialo.Iloczyn(a, x));
                generatory.push_back(mnozenie);
            }
            kandydaci.push_back({std::move(generatory), ZStalymi(d > 1 ? opis + ":" + std::to_string(d) : opis, stalych)});
        }
    }
}

} // namespace

// Breadth-first closure: elementy_ is both the result and the work queue, and each element is
// composed with every generator until nothing new appears. Inverses need no step of their own,
// because in a finite group they are powers of the elements.
std::optional<TGrupa> TGrupa::Generuj(int n, const std::vector<TPermutacja>& generatory, std::size_t maxRzad,
                                      std::string opis)
{
    TGrupa grupa;
    grupa.n_ = n;
    grupa.opis_ = std::move(opis);
    // Only the first n bytes form the key, so whatever lies behind them cannot make equal
    // permutations look different.
    auto klucz = [n](const TPermutacja& p) { return std::string(reinterpret_cast<const char*>(p.data()), static_cast<std::size_t>(n)); };
    std::unordered_set<std::string> znane;
    const TPermutacja id = Tozsamosc(n);
    grupa.elementy_.push_back(id);
    znane.insert(klucz(id));
    // The group commutes exactly when its generators do.
    for (std::size_t a = 0; a < generatory.size() && grupa.przemienna_; ++a)
        for (std::size_t b = a + 1; b < generatory.size() && grupa.przemienna_; ++b)
            for (int q = 0; q < n && grupa.przemienna_; ++q)
                grupa.przemienna_ = generatory[a][generatory[b][static_cast<std::size_t>(q)]] ==
                                    generatory[b][generatory[a][static_cast<std::size_t>(q)]];
    // Goes by index because push_back may reallocate the vector while it is being walked.
    for (std::size_t i = 0; i < grupa.elementy_.size(); ++i) {
        for (const TPermutacja& g : generatory) {
            TPermutacja iloczyn{};
            for (int q = 0; q < n; ++q)
                iloczyn[static_cast<std::size_t>(q)] = g[grupa.elementy_[i][static_cast<std::size_t>(q)]];
            if (znane.insert(klucz(iloczyn)).second) {
                // Checked only for a new element and before adding it, so a group of exactly
                // maxRzad elements, identity included, still passes.
                if (grupa.elementy_.size() >= maxRzad)
                    return std::nullopt;
                grupa.elementy_.push_back(iloczyn);
            }
        }
    }
    return grupa;
}

// The order of the list matters: Wprost stops taking groups once their orbit tables exceed its
// memory budget, so later candidates are the ones left out.
std::vector<TKandydatGrupy> KandydaciGrup(int n)
{
    std::vector<TKandydatGrupy> kandydaci;
    DodajAfiniczneNadCialem(n, kandydaci);
    // c cycles of length L shifted together, the remaining numbers fixed; with each subgroup of the
    // multipliers modulo L (x -> ax + b on every cycle at once) as well.
    for (int dlugosc = 2; dlugosc <= n; ++dlugosc) {
        for (int cykli = 1; cykli * dlugosc <= n; ++cykli) {
            const int stalych = n - cykli * dlugosc;
            if (stalych > (cykli == 1 ? MaxStalychJednegoCyklu : MaxStalychCykli) || (cykli == 1 && dlugosc < 3))
                continue;
            const std::string cykle = (cykli > 1 ? std::to_string(cykli) + "x" : std::string()) + "Z" +
                                      std::to_string(dlugosc);
            const TPermutacja przesuniecie = Przesuniecie(n, dlugosc, cykli);
            kandydaci.push_back({{przesuniecie}, ZStalymi(cykle, stalych)});
            std::vector<std::vector<bool>> podgrupy;
            for (int a = 2; a < dlugosc; ++a) {
                // Multiplying by a permutes the residues only when a is coprime to the length;
                // otherwise two points would share an image.
                if (std::gcd(a, dlugosc) != 1)
                    continue;
                // The set of powers of a identifies the subgroup it generates, and rzad ends as
                // its order. Modulo 7, a = 2 gives {1, 2, 4}, order 3; a = 4 gives the same set
                // and is skipped. Only subgroups generated by a single a arise here.
                std::vector<bool> potegi(static_cast<std::size_t>(dlugosc), false);
                int rzad = 0;
                for (int x = 1; !potegi[static_cast<std::size_t>(x)]; x = x * a % dlugosc, ++rzad)
                    potegi[static_cast<std::size_t>(x)] = true;
                if (std::find(podgrupy.begin(), podgrupy.end(), potegi) != podgrupy.end() ||
                    static_cast<std::size_t>(dlugosc) * static_cast<std::size_t>(rzad) > MaxRzaduKandydata)
                    continue;
                podgrupy.push_back(potegi);
                TPermutacja mnozenie = Tozsamosc(n);
                for (int c = 0; c < cykli; ++c)
                    for (int x = 0; x < dlugosc; ++x)
                        mnozenie[static_cast<std::size_t>(c * dlugosc + x)] =
                            static_cast<uint8_t>(c * dlugosc + x * a % dlugosc);
                // Different subgroups of the same order share a name: modulo 8, a = 3, 5 and 7 all
                // give ":2". The scheduler in OptymalizatorPokrycia.cpp groups set covers by that
                // name, so changing the format changes which ones it treats as one kind.
                kandydaci.push_back({{przesuniecie, mnozenie}, ZStalymi(cykle + ":" + std::to_string(rzad), stalych)});
            }
        }
    }
    return kandydaci;
}

// Walks the ranks upwards; a rank still unmarked opens a new orbit, which makes it that orbit's
// lowest. One pass over the elements marks the whole orbit only because the group is closed; a
// bare generator list would split orbits.
TOrbity::TOrbity(const TRangi& rangi, TGrupa grupa) : grupa_(std::move(grupa))
{
    const int m = rangi.M();
    const uint64_t podzbiorow = rangi.Podzbiorow();
    orbita_.assign(static_cast<std::size_t>(podzbiorow), BezOrbity);
    std::array<uint8_t, MaxLiczbSystemu> s{};
    std::array<uint8_t, MaxLiczbSystemu> obraz{};
    for (uint64_t r = 0; r < podzbiorow; ++r) {
        if (orbita_[static_cast<std::size_t>(r)] != BezOrbity)
            continue;
        const auto numer = static_cast<uint32_t>(reprezentant_.size());
        reprezentant_.push_back(r);
        rangi.Odrangi(r, s.data());
        for (const TPermutacja& g : grupa_.Elementy()) {
            for (int i = 0; i < m; ++i)
                obraz[static_cast<std::size_t>(i)] = g[s[static_cast<std::size_t>(i)]];
            // Mapping can break the ascending order: {0, 4} under a shift of five points becomes
            // {1, 0}, and sorting turns it into {0, 1} before it is ranked.
            std::sort(obraz.begin(), obraz.begin() + m);
            orbita_[static_cast<std::size_t>(rangi.Ranga(obraz.data()))] = numer;
        }
    }
}

std::vector<TBlok> TOrbity::Rozwin(const std::vector<TBlok>& bloki, int k) const
{
    std::vector<TBlok> wynik;
    // An upper limit, reached only when no two images coincide.
    wynik.reserve(bloki.size() * grupa_.Rzad());
    for (const TBlok& blok : bloki) {
        for (const TPermutacja& g : grupa_.Elementy()) {
            TBlok obraz;
            for (int i = 0; i < k; ++i)
                obraz.p[static_cast<std::size_t>(i)] = g[blok.p[static_cast<std::size_t>(i)]];
            std::sort(obraz.p.begin(), obraz.p.begin() + k);
            wynik.push_back(obraz);
        }
    }
    auto mniejszy = [k](const TBlok& a, const TBlok& b) {
        return std::lexicographical_compare(a.p.begin(), a.p.begin() + k, b.p.begin(), b.p.begin() + k);
    };
    auto rowny = [k](const TBlok& a, const TBlok& b) { return std::equal(a.p.begin(), a.p.begin() + k, b.p.begin()); };
    std::sort(wynik.begin(), wynik.end(), mniejszy);
    // Images repeat when an element maps a bet onto itself or two bets share an orbit: {0, 2}
    // under the four shifts of Z4 leaves just {0, 2} and {1, 3}. std::unique drops only
    // neighbours, so the sort must come first.
    wynik.erase(std::unique(wynik.begin(), wynik.end(), rowny), wynik.end());
    // Masks are set last, so that no work goes into images already dropped; the comparisons above
    // use only the first k points.
    for (TBlok& b : wynik)
        b.UstawMaske(k);
    return wynik;
}

} // namespace tarvomund
