#include "systems/TProjektyGrup.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace tarvomund {
namespace {

// A design of so many bets; the queue looks at sizes and names only.
std::vector<TBlok> Projekt(std::size_t zakladow)
{
    return std::vector<TBlok>(zakladow);
}

// The group and the size `Wez` gives, or nothing.
std::optional<std::pair<std::string, std::size_t>> Wez(TProjektyGrup& projekty)
{
    const auto projekt = projekty.Wez();
    if (!projekt)
        return std::nullopt;
    return std::pair{projekt->first, projekt->second.size()};
}

using TWziety = std::optional<std::pair<std::string, std::size_t>>;

TEST(ProjektyGrup, DajeNajmniejszyIPomijaNieMniejszeOdWzietych)
{
    TProjektyGrup projekty;
    EXPECT_EQ(projekty.Nastepny(), std::nullopt);
    EXPECT_EQ(projekty.Najmniejszy(), std::numeric_limits<int64_t>::max());
    projekty.Zglos(Projekt(96), "A");
    projekty.Zglos(Projekt(92), "B");
    // A larger design of a group is not kept; a smaller one replaces it.
    projekty.Zglos(Projekt(99), "B");
    EXPECT_EQ(projekty.Nastepny(), 92);
    EXPECT_EQ(Wez(projekty), TWziety({"B", 92}));
    // 96 is no smaller than the 92 taken: it is not given, though it was never taken.
    EXPECT_EQ(projekty.Nastepny(), std::nullopt);
    EXPECT_EQ(Wez(projekty), std::nullopt);
    projekty.Zglos(Projekt(92), "C");
    EXPECT_EQ(Wez(projekty), std::nullopt);
    // A group that betters its design below every one taken is given again.
    projekty.Zglos(Projekt(90), "B");
    EXPECT_EQ(Wez(projekty), TWziety({"B", 90}));
    EXPECT_EQ(projekty.Najmniejszy(), 90);
}

TEST(ProjektyGrup, JalowyNieZatrzymujeKolejnych)
{
    TProjektyGrup projekty;
    projekty.Zglos(Projekt(96), "Z24:2");
    EXPECT_EQ(Wez(projekty), TWziety({"Z24:2", 96}));
    projekty.Zglos(Projekt(84), "2xZ12:2");
    EXPECT_EQ(Wez(projekty), TWziety({"2xZ12:2", 84}));
    projekty.Zglos(Projekt(85), "3xZ7:3+3");
    projekty.Zglos(Projekt(97), "Z23+1");
    // The 84 annealed to something smaller: 85 stays held back.
    EXPECT_EQ(Wez(projekty), std::nullopt);

    // The same, but the annealing of the 84 came to nothing: the 85 (below the 96 taken before) is
    // given, the 97 is not, and the 84 itself is not given twice.
    TProjektyGrup jalowe;
    jalowe.Zglos(Projekt(96), "Z24:2");
    EXPECT_EQ(Wez(jalowe), TWziety({"Z24:2", 96}));
    jalowe.Zglos(Projekt(84), "2xZ12:2");
    EXPECT_EQ(Wez(jalowe), TWziety({"2xZ12:2", 84}));
    jalowe.Jalowy();
    jalowe.Zglos(Projekt(85), "3xZ7:3+3");
    jalowe.Zglos(Projekt(97), "Z23+1");
    EXPECT_EQ(jalowe.Nastepny(), 85);
    EXPECT_EQ(Wez(jalowe), TWziety({"3xZ7:3+3", 85}));
    EXPECT_EQ(Wez(jalowe), std::nullopt);
    EXPECT_EQ(jalowe.Najmniejszy(), 84);
}

} // namespace
} // namespace tarvomund
