#pragma once

#include "systems/TWyzarzaniePokrycia.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvomund {

// The smallest design each group has come to, kept for the plain annealing, which takes them one at
// a time as starting points: a group's design often lies in a deeper valley than the one the
// annealing reaches from the greedy design. Not synchronised: the caller holds its own lock.
class TProjektyGrup {
public:
    using TProjekt = std::pair<std::string, std::vector<TBlok>>;

    // A complete design of the group named `zrodlo`; kept where it is the group's smallest so far
    // (and then waits to be taken again, even if a larger one of the group was taken).
    void Zglos(const std::vector<TBlok>& bloki, const std::string& zrodlo);

    // The smallest design not yet taken, taken; nullopt when there is none. Only a design smaller
    // than every one taken before is given: one no smaller seldom anneals to a better design, and
    // every slice it took held back the first looks at the groups still to come (under C(24,6,4)
    // half the run went to them, and the group that leads to 784 bets came last). A group that
    // betters its design below them all is given again.
    std::optional<TProjekt> Wez();
    // The annealing of the design taken last came to nothing smaller within its slice: that design
    // no longer holds the others back. Under C(24,7,3) two 12-cycles with a multiplier come to 84
    // bets, which no annealing takes lower, and kept out the 85 of three 7-cycles with a multiplier
    // and three fixed numbers, which it takes to 78-82.
    void Jalowy();

    // The size of the design `Wez` would give.
    std::optional<int64_t> Nastepny() const;
    // The size of the smallest design any group has come to, taken or not; the largest size where
    // none has.
    int64_t Najmniejszy() const;

private:
    struct TProjektGrupy {
        std::string Zrodlo;
        std::vector<TBlok> Bloki;
        bool Wziety = false;
    };
    // The index of the design `Wez` would give; the count of designs where there is none.
    std::size_t Kolejny() const;

    std::vector<TProjektGrupy> projekty_;
    // The smallest design taken whose annealing may yet come to something, and what that was
    // before the last one was taken.
    std::size_t najmniejszyWziety_ = std::numeric_limits<std::size_t>::max();
    std::size_t przedOstatnim_ = std::numeric_limits<std::size_t>::max();
};

} // namespace tarvomund
