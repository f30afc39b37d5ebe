/*
 * Keeps one design per source in an unsorted list and hands them out by size, under a limit that
 * each taking lowers and a fruitless annealing puts back.
 */
#include "systems/TProjektyGrup.h"

#include <algorithm>

namespace tarvomund {

void TProjektyGrup::Zglos(const std::vector<TBlok>& bloki, const std::string& zrodlo)
{
    auto projekt =
        std::find_if(projekty_.begin(), projekty_.end(), [&](const TProjektGrupy& p) { return p.Zrodlo == zrodlo; });
    if (projekt == projekty_.end())
        projekt = projekty_.insert(projekty_.end(), TProjektGrupy{zrodlo, {}, false});
    else if (bloki.size() >= projekt->Bloki.size())
        return;
    // Reached by a new source or a strictly smaller design; one of equal size has returned above,
    // so it cannot make a taken design available again.
    projekt->Bloki = bloki;
    projekt->Wziety = false;
}

std::size_t TProjektyGrup::Kolejny() const
{
    std::size_t wynik = projekty_.size();
    for (std::size_t i = 0; i < projekty_.size(); ++i) {
        const TProjektGrupy& p = projekty_[i];
        // Strict comparisons: a design as large as the limit is passed over, and of equal sizes
        // the first in the list wins.
        if (!p.Wziety && p.Bloki.size() < najmniejszyWziety_ &&
            (wynik == projekty_.size() || p.Bloki.size() < projekty_[wynik].Bloki.size()))
            wynik = i;
    }
    return wynik;
}

std::optional<TProjektyGrup::TProjekt> TProjektyGrup::Wez()
{
    const std::size_t i = Kolejny();
    if (i == projekty_.size())
        return std::nullopt;
    TProjektGrupy& projekt = projekty_[i];
    projekt.Wziety = true;
    // Saved before the limit drops: after taking 90 and then 84, `Jalowy` brings it back to 90, so
    // an 85 qualifies.
    przedOstatnim_ = najmniejszyWziety_;
    najmniejszyWziety_ = std::min(najmniejszyWziety_, projekt.Bloki.size());
    return TProjekt{projekt.Zrodlo, projekt.Bloki};
}

void TProjektyGrup::Jalowy()
{
    najmniejszyWziety_ = przedOstatnim_;
}

std::optional<int64_t> TProjektyGrup::Nastepny() const
{
    const std::size_t i = Kolejny();
    if (i == projekty_.size())
        return std::nullopt;
    return static_cast<int64_t>(projekty_[i].Bloki.size());
}

int64_t TProjektyGrup::Najmniejszy() const
{
    std::size_t wynik = std::numeric_limits<std::size_t>::max();
    for (const TProjektGrupy& p : projekty_)
        wynik = std::min(wynik, p.Bloki.size());
    // Capped before the cast, since with no designs the 64-bit maximum would turn into -1.
    return static_cast<int64_t>(std::min<std::size_t>(wynik, std::numeric_limits<int64_t>::max()));
}

} // namespace tarvomund
