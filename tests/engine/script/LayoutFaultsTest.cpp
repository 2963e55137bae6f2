/*
 * Lays a shape over a row of text on a canvas and checks which kinds of layout fault the screen
 * reader finds. The row and the overlay are joined into one string of markup, row first, so the
 * overlay is the later sibling and is drawn on top. FaultsOf spawns that markup, asks for the
 * faults and boils them down to a short string to compare.
 */
#include "engine/script/ScreenReader.h"
#include "tests/support/InterfaceTest.h"

namespace fh {
namespace {

class LayoutFaultsTest : public InterfaceTest {
protected:
    // Keeps each fault up to its first colon and ends it with a semicolon, so the tests depend on
    // the kind alone. Two faults of one kind give it twice, and no faults give an empty string.
    static std::string FaultsOf(std::string_view xml) {
        const Ref<GameObject> canvas = SpawnOnCanvas(xml);
        const std::vector<std::string> faults = ScreenReader().LayoutFaults(canvas.Get());
        std::string joined;
        for (const std::string& fault : faults)
            joined += fault.substr(0, fault.find(':')) + ";";
        Destroy(canvas);
        return joined;
    }
};

/// A row of the kind that the home screen shows, with a text in the middle.
constexpr std::string_view kRow =
    R"(<Object name="Row" size="600 100"><Image face="panel"/><Object name="Text" use="Text" p.text="Attack 120"/></Object>)";

TEST_F(LayoutFaultsTest, OnlyWhatHidesATextCoversIt) {
    const struct {
        std::string_view name;
        std::string_view over;
        std::string_view faults;
    } cases[] = {
        {"a selection ring", R"(<Object size="600 100"><Image face="white/0" border="9" borderColor="gold"/></Object>)",
         ""},
        {"a tap area", R"(<Object size="600 100"><Graphic/></Object>)", ""},
        {"a fading shade", R"(<Object size="600 100"><Image face="ink/0.55" faceBottom="ink/0"/></Object>)", ""},
        {"a claimed mark's wash", R"(<Object size="600 100"><Image face="ink/0.68"/></Object>)", ""},
        {"a halo", R"(<Object size="600 600" use="Icon" p.icon="rays"/>)", ""},
        {"an opaque box", R"(<Object size="300 100"><Image face="red"/></Object>)", "covered;"},
        {"a padlock", R"(<Object size="120 120" use="Icon" p.icon="lock"/>)", "covered;"},
    };
    for (const auto& [name, over, faults] : cases)
        EXPECT_EQ(FaultsOf(fmt::format("{}{}", kRow, over)), faults) << name;
}

TEST_F(LayoutFaultsTest, APanelOverRowsIsALayerOfItsOwnButWhatShowsThroughMustNotClash) {
    // A menu of texts that does not fill the screen, over the row.
    const std::string_view menu = R"xml(
        <Object name="Menu" size="900 400">
          <Image face="$(face)"/>
          <Object name="Heading" use="Text" size="500 80" p.text="Hero power"/>
        </Object>)xml";
    const auto over = [&](std::string_view face) {
        std::string xml(menu);
        // Seven is the length of the placeholder. Each call fills a fresh copy of the menu, so the
        // placeholder is there to be found.
        xml.replace(xml.find("$(face)"), 7, face);
        return FaultsOf(fmt::format("{}{}", kRow, xml));
    };
    EXPECT_EQ(over("panel"), "");
    EXPECT_EQ(over("ink/0.88"), "overlap;") << "a wash lets the row's text through, under the heading";
}

} // namespace
} // namespace fh
