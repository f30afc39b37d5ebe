#include "systems/DolaczaniePokryc.h"

#include "systems/RekordyPokryc.h"

#include <algorithm>

namespace tarvomund {

namespace {

constexpr double ProgDuzych = 1.1;
// Below this many subsets to hold the searches over the whole come within a few per cent of the size
// known on their own, often through a group whose design no join reaches (C(27,7,4): 17,550 subsets of
// 4; 638 bets under two cycles of 11 within two seconds, where C(26,7,4) + C(26,6,3) is 681 at best
// and 700-730 as found), so a join must be about as good. Beyond them (C(30,8,4): 27,405 subsets of
// 4, 70 in each bet) the searches over the whole stall near 1.3 times the size known while a join
// starts at 1.1.
constexpr uint64_t MaxPodzbiorowMalego = 20000;
constexpr double ProgMalych = 1.05;

} // namespace

std::optional<int64_t> ZnanyRozmiar(int v, int k, int t, const TRekordyPokryc& rekordy)
{
    if (t < 1 || k < t || v < k)
        return std::nullopt;
    if (k == v)
        return 1;
    if (k == t) {
        const TRangi rangi(v, t);
        return static_cast<int64_t>(rangi.Podzbiorow());
    }
    if (const auto rekord = rekordy.Znajdz(v, k, t); rekord && rekord->Najlepszy > 0)
        return rekord->Najlepszy;
    return std::nullopt;
}

double ProgDolaczenia(const TParametryPokrycia& p)
{
    return TRangi(p.n, p.t).Podzbiorow() < MaxPodzbiorowMalego ? ProgMalych : ProgDuzych;
}

std::optional<TDolaczenie> NajlepszeDolaczenie(const TParametryPokrycia& p, const TRekordyPokryc& rekordy,
                                               double prog)
{
    if (!p.Poprawne() || !p.Klasyczne() || p.t < 2 || p.k >= p.n)
        return std::nullopt;
    const std::optional<int64_t> calosc = ZnanyRozmiar(p.n, p.k, p.t, rekordy);
    if (!calosc)
        return std::nullopt;
    std::optional<TDolaczenie> najlepsze;
    // Beyond k - t + 1 numbers set aside, the bets that hold them could not hold t - 1 others.
    for (int s = 1; s <= p.k - p.t + 1; ++s) {
        const auto bez = ZnanyRozmiar(p.n - s, p.k, p.t, rekordy);
        const auto z = ZnanyRozmiar(p.n - s, p.k - s, p.t - 1, rekordy);
        if (bez && z && (!najlepsze || *bez + *z < najlepsze->Bez + najlepsze->Z))
            najlepsze = TDolaczenie{s, *bez, *z};
    }
    if (!najlepsze || static_cast<double>(najlepsze->Bez + najlepsze->Z) > prog * static_cast<double>(*calosc))
        return std::nullopt;
    return najlepsze;
}

std::vector<TZaklad> Dolacz(const std::vector<TZaklad>& bez, const std::vector<TZaklad>& z, int n, int k, int s)
{
    std::vector<TZaklad> wynik = bez;
    wynik.reserve(bez.size() + z.size());
    for (const TZaklad& zaklad : z) {
        TZaklad nowy = zaklad;
        for (int i = 0; i < s; ++i)
            nowy[static_cast<std::size_t>(k - s + i)] = static_cast<uint8_t>(n - s + 1 + i);
        std::sort(nowy.begin(), nowy.begin() + k);
        wynik.push_back(nowy);
    }
    return wynik;
}

} // namespace tarvomund
