#pragma once

#include "systems/Kombinatoryka.h"
#include "systems/ParametryPokrycia.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvomund {

class TRekordyPokryc;

// A classic covering of n numbers joined from two smaller ones. Set s of the numbers aside: a
// covering of the other n - s by bets of k holds every t-subset without them, and bets made of all
// s numbers and the bets of a covering of the n - s by bets of k - s of every (t - 1)-subset hold
// every t-subset with one of them or more. So C(n, k, t) <= C(n - s, k, t) + C(n - s, k - s, t - 1);
// many of the best designs known for large parameters are made this way, from two problems that
// are much easier to search than the whole one.
struct TDolaczenie {
    int s = 0;
    // The best sizes known of the two parts: C(n - s, k, t) and C(n - s, k - s, t - 1).
    int64_t Bez = 0;
    int64_t Z = 0;

    TParametryPokrycia CzescBez(const TParametryPokrycia& p) const { return {p.n - s, p.k, p.t, p.t}; }
    TParametryPokrycia CzescZ(const TParametryPokrycia& p) const { return {p.n - s, p.k - s, p.t - 1, p.t - 1}; }
};

// The best size known of C(v, k, t): one bet where it holds every number, every t-subset where
// k = t, otherwise the table's; nullopt where the table has none.
std::optional<int64_t> ZnanyRozmiar(int v, int k, int t, const TRekordyPokryc& rekordy);

// How far above the whole's best size known the parts' may be together for a join to be worth its
// time: 1.1, but 1.05 for a design over few subsets, which the searches over the whole come that
// close to on their own.
double ProgDolaczenia(const TParametryPokrycia& p);

// The join whose parts are known to be smallest together, where that is at most `prog` times the
// best size known of the whole (classic coverings with t >= 2 only); nullopt elsewhere.
std::optional<TDolaczenie> NajlepszeDolaczenie(const TParametryPokrycia& p, const TRekordyPokryc& rekordy,
                                               double prog);

// The joined covering: `bez` over the numbers 1..n-s as it is, and every bet of `z` (k - s numbers
// of 1..n-s) with the numbers n-s+1..n added.
std::vector<TZaklad> Dolacz(const std::vector<TZaklad>& bez, const std::vector<TZaklad>& z, int n, int k, int s);

} // namespace tarvomund
