/*
 * Checks how a canvas fits the screen, which graphics are walked and hit, and how text is parsed,
 * broken into lines and fitted into labels. Objects are spawned from markup, and results are
 * reduced to strings or lists of indices, so one comparison covers both the content and the order.
 * Screen size and language are set through static calls, so a test that changes one affects what
 * is measured after it.
 */
#include "engine/ui/Canvas.h"
#include "engine/assets/Localization.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace fh {
namespace {

class CanvasTest : public EngineTest {
protected:
    // Joins the names of the graphics that pass the filter, in the order of the walk. With names
    // of one letter the result reads as that order.
    static std::string Walked(const std::function<bool(const VisibleGraphic&)>& keep) {
        std::string names;
        for (const VisibleGraphic& visible : CanvasWalk::OnScreen())
            names += keep(visible) ? visible.graphic->GetName() : "";
        return names;
    }

    static Ref<Label> SpawnLabel(std::string_view size, std::string_view fields) {
        return Spawn(fmt::format(R"(<Object name="L" size="{}"><Label {}/></Object>)", size, fields))
            ->GetComponent<Label>();
    }

    /// The index of the character that each line starts with.
    static std::vector<int> LineStarts(std::string_view text, float width) {
        TextLayout layout(text, true);
        layout.Wrap(width);
        // A line without glyphs has no first character and is noted as -1, like the middle line of
        // "a\n\nb".
        std::vector<int> starts;
        for (const TextLine& line : layout.Lines())
            starts.push_back(line.glyphs.empty() ? -1 : line.glyphs.front().character);
        return starts;
    }
};

TEST_F(CanvasTest, GrowsOnATallScreenAndStaysACentredColumnOnAWideOne) {
    const auto canvas = Spawn(R"(<Object name="C" anchor="fill"><Canvas/></Object>)");
    // The canvas stays 1080 units wide, so 720 pixels make 1.5 units a pixel and 1600 pixels
    // become 2400 units.
    Screen::SetSize(720, 1600);
    EXPECT_EQ(canvas->GetRectTransform().GetWorldRect(), (Rect{{0, 0}, {1080, 2400}}));

    // Here the height of 1920 units decides: 960 pixels make 2 units a pixel, so the column is 540
    // pixels wide and starts at (1440 - 540) / 2 = 450.
    Screen::SetSize(1440, 960);
    EXPECT_EQ(canvas->GetRectTransform().GetWorldRect(), (Rect{{0, 0}, {1080, 1920}}));
    EXPECT_EQ(Screen::ToCanvas({720, 480}), Vec2(540, 960));
    EXPECT_EQ(Screen::FromCanvas({0, 0}), Vec2(450, 0));
}

TEST_F(CanvasTest, WalksBySortingOrderThenTreeOrderAndSkipsWhatIsOff) {
    // Spawned first but sorted second: its order of 2 puts it after the root's canvas and before
    // the nested one with 5.
    Spawn(R"(<Object name="e" anchor="fill"><Canvas sortingOrder="2"/><Graphic/></Object>)");
    const auto root = Spawn(R"(<Object name="a" anchor="fill"><Canvas/><Graphic/>
        <Object name="f"><Canvas sortingOrder="5"/><Graphic/></Object>
        <Object name="b"><Graphic/><Object name="c"><Graphic/></Object></Object>
        <Object name="x" active="false"><Graphic/></Object>
        <Object name="d"><Graphic/></Object></Object>)");
    // A canvas in world space is no part of the walk, so its name never turns up.
    Spawn(R"(<Object name="w" size="10 10"><Canvas renderMode="WorldSpace"/><Graphic/></Object>)");
    const auto all = [](const VisibleGraphic&) { return true; };
    EXPECT_EQ(Walked(all), "abcdef");

    // Turning off a graphic hides that graphic alone, and its child still shows. Turning off a
    // nested canvas hides what it draws instead of handing it to the canvas above.
    root->GetTransform().Find("b")->GetComponent<Graphic>()->SetEnabled(false);
    root->GetTransform().Find("f")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Walked(all), "acde");
}

TEST_F(CanvasTest, HitsRespectMasksGroupsAndRotation) {
    Spawn(R"(<Object name="C" anchor="fill"><Canvas/>
        <Object name="Mask" size="100 100"><RectMask/><Object name="m" size="400 400"><Graphic/></Object></Object>
        <Object name="Group"><CanvasGroup blocksRaycasts="false"/><Object name="g"><Graphic/></Object></Object>
        <Object name="r" size="400 20" rotation="0 0 90"><Graphic/></Object>
        <Object name="z" size="400 400" scale="0"><Graphic/></Object>
        <Object name="l"><Label text="through"/></Object></Object>)");
    const auto hitsAt = [](Vec2 point) { return Walked([&](const auto& visible) { return visible.IsHit(point); }); };
    // At the centre the masked graphic and the turned bar are hit. The group lets the pointer
    // through, the graphic of scale 0 has no area, and a label takes no hits.
    EXPECT_EQ(hitsAt({540, 960}), "mr");
    // The masked graphic reaches up to 960 + 200 = 1160, but its mask ends at 1010. The bar,
    // turned upright, also reaches 1160 and is still hit.
    EXPECT_EQ(hitsAt({540, 1100}), "r");
    // Without its rotation the bar would reach 540 + 200 = 740 and be hit here.
    EXPECT_EQ(hitsAt({680, 960}), "");
}

TEST_F(CanvasTest, RichTextKeepsWhatIsNoTagAndSurvivesAnyBytes) {
    // A closing tag without a partner is dropped, while unknown or unfinished tags stay as text.
    // Control characters go, except the line feed. Malformed bytes give one replacement character
    // for each broken sequence, not for each byte: ff, c0 80, ed a0 80 and e3 81 make four.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><color=yellow>b</color></color>", "ab"},
        {"1 < 2 <color=nothing> <size=9>", "1 < 2 <color=nothing> <size=9>"},
        {"<color=#f00", "<color=#f00"},
        {"é한😀\x01\r\n", "é한😀\n"},
        {"a\xff\xc0\x80\xed\xa0\x80\xe3\x81", "a����"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(RichText::ToUtf8(RichText::Parse(text, true)), plain);
        EXPECT_GT(TextLayout(text, true).Size().x, 0);
    }
    EXPECT_EQ(RichText::ToUtf8(RichText::Parse("<b>a", false)), "<b>a");

    // Colours nest: closing the blue one brings back the red around it, and after the last closing
    // tag a character has no colour of its own.
    const auto nested = RichText::Parse("<color=#f00>a<color=#00f>b</color>c</color>d", true);
    EXPECT_EQ(nested.at(1).color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(nested.at(2).color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(nested.at(3).color);
}

TEST_F(CanvasTest, LinesBreakWhereEachScriptAllows) {
    using Starts = std::vector<int>;
    // Both spaces stay at the end of the first line, so the second begins at the t of "three",
    // index 9.
    EXPECT_EQ(LineStarts("one two  three", 4.2f), (Starts{0, 9}));
    EXPECT_EQ(LineStarts("a\n\nb", 100), (Starts{0, -1, 3}));
    EXPECT_EQ(LineStarts("mmmm", 2), (Starts{0, 2}));
    // Even with no room a line takes one character, or wrapping could not go forward.
    EXPECT_EQ(LineStarts("ab", 0), (Starts{0, 1}));
    // Four characters fit and the full stop would be the fifth. As it may not start a line, the
    // character before it moves down too, which gives 3 instead of 4.
    EXPECT_EQ(LineStarts("竜を倒せ。次", 4.1f), (Starts{0, 3})) << "a full stop starts no line";
    EXPECT_EQ(LineStarts("มังกรไฟแดง", 3), (Starts{0, 5}));
    EXPECT_EQ(LineStarts("ฮีโร่มังกร", 3), (Starts{0, 5})) << "by dictionary, not by syllable";
    EXPECT_EQ(LineStarts("ที่นี่", 0), (Starts{0, 3})) << "marks stay with their letter";
    EXPECT_EQ(LineStarts("용을 물리쳐라", 4.5f), (Starts{0, 5})) << "Hangul may break between letters";
    Localization::SetLanguage("kr");
    EXPECT_EQ(LineStarts("용을 물리쳐라", 4.5f), (Starts{0, 3})) << "but Korean keeps its words whole";
    Localization::SetLanguage("en");
}

TEST_F(CanvasTest, ALabelShrinksBeforeItBreaksAWordAndSaysWhenItIsCut) {
    Localization::SetLanguage("th");
    const Ref<Label> label = SpawnLabel("100 100", R"(text="ฮีโร่" fontSize="40" minFontSize="20" wrap="true")");
    // At 80% of the width the word needs a size of about 32, which the minimum of 20 allows, so it
    // shrinks although wrapping is on.
    label->GetRectTransform().SetSize({label->GetPreferredWidth() * 0.8f, 100});
    EXPECT_LT(label->GetFittedFontSize(), 40);
    EXPECT_FALSE(label->IsCut());
    EXPECT_LT(label->GetTextRect().Size().y, 1.5f * label->GetFittedFontSize()) << "on one line";

    label->GetRectTransform().SetSize({label->GetPreferredWidth() * 0.3f, 100});
    EXPECT_TRUE(label->IsCut()) << "too narrow even at its smallest";
    Localization::SetLanguage("en");
}

TEST_F(CanvasTest, ALabelShrinksOnlyAsFarAsItMustAndMay) {
    const Ref<Label> label = SpawnLabel("1000 60", R"(text="Upgrade all" fontSize="40" minFontSize="20")");
    const float width = label->GetPreferredWidth();
    const auto sizeAt = [&](Vec2 room) {
        label->GetRectTransform().SetSize(room);
        return label->GetFittedFontSize();
    };
    EXPECT_EQ(sizeAt({width, 48}), 40);
    // 0.76 * 40 is 30.4, and the fitted size is the whole number below it.
    EXPECT_EQ(sizeAt({width * 0.76f, 48}), 30);
    // A quarter of the width would need size 10, so the minimum of 20 holds. The text is then
    // twice as wide as its box, whose right edge lies width / 8 from the centre.
    EXPECT_EQ(sizeAt({width / 4, 48}), 20);
    EXPECT_LE(label->GetEndOfText().x, width / 8 + 1) << "the rest is cut off";

    label->SetWrap(true);
    // With wrapping on, two lines at full size fit into a height of 100, so nothing has to shrink.
    EXPECT_EQ(sizeAt({width * 0.9f, 100}), 40);
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(width * 0.9f), 2 * label->GetPreferredHeight(width));
}

TEST_F(CanvasTest, ALabelFollowsTheLanguageUntilItIsGivenAText) {
    UseFixture("canvas");
    const Ref<Label> label = SpawnLabel("500 60", R"(key="test_greeting")");
    EXPECT_EQ(label->GetText(), "Hello");
    const float english = label->GetPreferredWidth();

    Localization::SetLanguage("ja");
    // "Hello" has five characters as well, so the greater width is what shows that the label took
    // the new language.
    EXPECT_GT(label->GetPreferredWidth(), english);
    EXPECT_EQ(label->GetCharacterCount(), 5);

    // A text set by hand takes the place of the key, so the next change of language leaves it
    // alone.
    label->SetText("Ada");
    Localization::SetLanguage("en");
    EXPECT_EQ(label->GetText(), "Ada");
}

} // namespace
} // namespace fh
