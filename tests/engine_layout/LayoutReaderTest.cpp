/*
 * Writes small layout files into a package folder, reads them back through the fixture and checks
 * the node tree together with the captured error lines. Good input must give an exact tree; a
 * structural fault must give null and a line naming the file and the fault; a faulty property
 * value must be logged while the rest of the tree is still built. No test steps a frame, so the
 * autoreleased roots stay valid during the checks.
 */
#include "LayoutTestFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <string>

namespace {

using engine::Layer;
using engine::LayoutReader;
using engine::Node;
using engine::Point;
using engine::Size;

// Adds nothing to the fixture; the separate name puts these tests into a suite of their own.
class LayoutReaderTest : public LayoutTestFixture {};

TEST_F(LayoutReaderTest, BuildsTheTreeWithTheFilesProperties)
{
    write("Layer/Tree.layout", R"(
<node kind="Layer" size="400,300" touchEnabled="true">
  <node kind="Node" tag="7" z="2" position="10,20" anchor="0.5,0.5" size="30,40" scale="2,3" rotation="45" visible="false"/>
  <node kind="Node" tag="8" z="-1" scale="0.5">
    <node kind="Layer" tag="9" keypadEnabled="true"/>
  </node>
</node>)");
    Node* root = read("Layer/Tree.layout");
    ASSERT_NE(root, nullptr);
    // The read returns a plain Node pointer, so the cast is what proves that the kind attribute
    // chose the concrete class.
    Layer* layer = dynamic_cast<Layer*>(root);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(root->getContentSize(), Size(400, 300));
    ASSERT_EQ(root->getChildrenCount(), 2u);
    // Children sort by z-order: the tag-8 node (z -1) comes first.
    EXPECT_EQ(root->getChildren()[0]->getTag(), 8);
    // Found by tag because file order and child order differ: z 2 places this node after its
    // later-written sibling with z -1.
    Node* first = root->getChildByTag(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getZOrder(), 2);
    EXPECT_EQ(first->getPosition(), Point(10, 20));
    EXPECT_EQ(first->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(first->getContentSize(), Size(30, 40));
    EXPECT_FLOAT_EQ(first->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(first->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(first->getRotation(), 45.0f);
    EXPECT_FALSE(first->isVisible());
    Node* second = root->getChildByTag(8);
    // A single scale number applies to both axes: 0.5 gives x 0.5 and y 0.5, while the sibling's
    // "2,3" gave x 2 and y 3.
    EXPECT_FLOAT_EQ(second->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(second->getScaleY(), 0.5f);
    // Tag 9 sits one level down, so the lookup starts at the tag-8 node and not at the root.
    Layer* nested = dynamic_cast<Layer*>(second->getChildByTag(9));
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(nested->isKeypadEnabled());
    EXPECT_TRUE(m_errors.empty());
    // The root is the caller's until the frame ends.
    EXPECT_TRUE(engine::AutoreleasePool::current().contains(root));
}

TEST_F(LayoutReaderTest, TheRootKeepsTheFilesGeometry)
{
    write("Layer/Box.layout", R"(<node kind="Layer" position="40,60" anchor="0.5,0.5" size="200,100"/>)");
    Node* root = read("Layer/Box");
    ASSERT_NE(root, nullptr);
    // The root takes position, anchor and size from the file just as a child does; nothing is
    // reset for the caller to place it.
    EXPECT_EQ(root->getPosition(), Point(40, 60));
    EXPECT_EQ(root->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(root->getContentSize(), Size(200, 100));
}

TEST_F(LayoutReaderTest, TheCodesNamesResolveToThePackageFile)
{
    // The extension of the last path part is replaced by .layout, or added when there is none:
    // Shop.bin and Shop both become Shop.layout. The dot in the folder name Rows.v2 does not count
    // as an extension, so Rows.v2/Row keeps its folder and becomes Rows.v2/Row.layout.
    const struct {
        const char* path;
        const char* file;
    } cases[] = {
        {"Layer/Shop.bin", "Layer/Shop.layout"},
        {"Layer/Shop", "Layer/Shop.layout"},
        {"Layer/Shop.layout", "Layer/Shop.layout"},
        {"Rows.v2/Row", "Rows.v2/Row.layout"},
        {"Animation/Up.x", "Animation/Up.layout"},
    };
    for (const auto& entry : cases) EXPECT_EQ(LayoutReader::packageFileName(entry.path), entry.file) << entry.path;

    write("Layer/Shop.layout", R"(<node kind="Node" tag="3"/>)");
    // The reader applies the same mapping itself: one file on disk answers to both names, and tag
    // 3 shows that it was this file.
    for (const char* path : {"Layer/Shop.bin", "Layer/Shop"}) {
        Node* root = read(path);
        ASSERT_NE(root, nullptr) << path;
        EXPECT_EQ(root->getTag(), 3);
    }
}

TEST_F(LayoutReaderTest, AFaultyFileGivesNullAndALineNamingTheFileAndTheFault)
{
    // Pairs a file body with a fragment of the message expected for it, from broken markup through
    // wrong roots and kinds to timelines and keys. With a duration of 1, a key at time 2 lies
    // outside its timeline, and a key at 0.5 followed by one at 0.2 runs backwards.
    const struct {
        const char* body;
        const char* fault;
    } cases[] = {
        {"<node kind=\"Node\">", "not a layout file"},
        {"", "no root <node>"},
        {"<node kind=\"Node\"/><node kind=\"Node\"/>", "more than one root"},
        {"<node kind=\"Gadget\"/>", "unknown node kind \"Gadget\""},
        {"<node kind=\"Node\"><node kind=\"Gadget\"/></node>", "unknown node kind \"Gadget\""},
        {"<node kind=\"Node\"><picture/></node>", "unknown element <picture>"},
        {"<style/><node kind=\"Node\"/>", "unknown element <style>"},
        {"<sheet/><node kind=\"Node\"/>", "a <sheet> names no file"},
        {"<timeline name=\"A\"/><node kind=\"Node\"/>", "no valid duration"},
        {"<timeline name=\"A\" duration=\"1\"/><timeline name=\"A\" duration=\"1\"/><node kind=\"Node\"/>",
         "defined twice"},
        {"<timeline name=\"A\" duration=\"1\" next=\"B\"/><node kind=\"Node\"/>", "unknown next timeline \"B\""},
        {"<timeline name=\"A\" duration=\"1\" autoplay=\"true\"/><timeline name=\"B\" duration=\"1\" autoplay=\"true\"/>"
         "<node kind=\"Node\"/>",
         "more than one timeline"},
        {"<node kind=\"Node\"><animate timeline=\"A\" property=\"position\"><key time=\"0\" value=\"0,0\"/></animate></node>",
         "unknown timeline \"A\""},
        {"<timeline name=\"A\" duration=\"1\"/><node kind=\"Node\"><animate timeline=\"A\" property=\"position\">"
         "<key time=\"2\" value=\"0,0\"/></animate></node>",
         "a bad key"},
        {"<timeline name=\"A\" duration=\"1\"/><node kind=\"Node\"><animate timeline=\"A\" property=\"position\">"
         "<key time=\"0.5\" value=\"0,0\"/><key time=\"0.2\" value=\"1,1\"/></animate></node>",
         "go back in time"},
        {"<timeline name=\"A\" duration=\"1\"/><node kind=\"Node\"><animate timeline=\"A\" property=\"opacity\">"
         "<key time=\"0\" value=\"0\"/></animate></node>",
         "cannot animate \"opacity\""},
    };
    int index = 0;
    for (const auto& entry : cases) {
        // A number per case gives names such as Bad/File0.layout, so a name found in the message
        // belongs to this case. The extension in the searched text keeps File1 apart from File10.
        const std::string name = "Bad/File" + std::to_string(index++) + ".layout";
        write(name, entry.body);
        // Without this, back() below could match the message of the case before when this read
        // logs nothing.
        m_errors.clear();
        EXPECT_EQ(read(name), nullptr) << entry.body;
        // Must be fatal, since back() on an empty vector is undefined. The last line is the one
        // examined, so a read may log others before it.
        ASSERT_FALSE(m_errors.empty()) << entry.body;
        EXPECT_NE(m_errors.back().find(name), std::string::npos) << m_errors.back();
        EXPECT_NE(m_errors.back().find(entry.fault), std::string::npos) << m_errors.back();
    }

    m_errors.clear();
    EXPECT_EQ(read("Layer/Nowhere"), nullptr);
    ASSERT_FALSE(m_errors.empty());
    // The message carries the resolved name with its extension, although the read asked for the
    // bare name.
    EXPECT_NE(m_errors.back().find("Layer/Nowhere.layout: the layout file is missing"), std::string::npos);
}

TEST_F(LayoutReaderTest, ADeepTreeIsRefused)
{
    std::string body;
    // The 80 opening and 80 closing tags balance, so the nesting alone causes the refusal. The
    // test fixes no exact limit, just that 80 levels exceed it.
    for (int depth = 0; depth < 80; ++depth) body += "<node kind=\"Node\">";
    for (int depth = 0; depth < 80; ++depth) body += "</node>";
    write("Deep.layout", body);
    EXPECT_EQ(read("Deep"), nullptr);
    EXPECT_TRUE(logged("deeper than"));
}

TEST_F(LayoutReaderTest, AnUnknownPropertyOrABadValueIsReportedAndTheReadGoesOn)
{
    // The valid z stands behind the three bad attributes, so getting 3 back shows that reading
    // went on past them.
    write("Layer/Odd.layout", R"(<node kind="Node" tag="4" colour="red" position="ten,20" visible="yes" z="3"/>)");
    Node* root = read("Layer/Odd");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 4);
    EXPECT_EQ(root->getZOrder(), 3);
    // "yes" is not taken as a boolean, so the node keeps its default of being visible.
    EXPECT_TRUE(root->isVisible());
    // The count has to hold before the vector is indexed. The lines follow the order of the
    // attributes in the file: colour, position, visible.
    ASSERT_EQ(m_errors.size(), 3u);
    EXPECT_NE(m_errors[0].find("Layer/Odd.layout: a Node has no property \"colour\""), std::string::npos);
    EXPECT_NE(m_errors[1].find("property \"position\" of a Node cannot take \"ten,20\""), std::string::npos);
    EXPECT_NE(m_errors[2].find("property \"visible\""), std::string::npos);
}

// Values that read as finite numbers but would overflow where a label becomes pixels.
TEST_F(LayoutReaderTest, SizesAndFontSizesBeyondAnyTextureAreRefused)
{
    // Five values here are refused; the label with tag 3 has large ones that must still pass. 3e9
    // is an ordinary float but exceeds 2147483647, the largest 32-bit signed integer.
    write("Layer/Huge.layout", R"(
<node kind="Node" size="3e9,10">
  <node kind="Label" tag="1" text="a" dimensions="3e9,10"/>
  <node kind="Label" tag="2" text="a" fontSize="1e20"/>
  <node kind="Label" tag="3" text="a" fontSize="1024" dimensions="65536,0"/>
  <node kind="ControlButton" tag="4" title="b" fontSize="1e20"/>
  <node kind="NineSliceSprite" tag="5" insets="0,0,1e30,1"/>
</node>)");
    Node* root = read("Layer/Huge");
    ASSERT_NE(root, nullptr);
    // A refused value leaves the property as it was: the size stays 0,0 here, and the label with
    // tag 2 keeps font size 12.
    EXPECT_EQ(root->getContentSize(), Size(0, 0));
    auto* wide = dynamic_cast<engine::Label*>(root->getChildByTag(1));
    auto* tall = dynamic_cast<engine::Label*>(root->getChildByTag(2));
    auto* largest = dynamic_cast<engine::Label*>(root->getChildByTag(3));
    ASSERT_TRUE(wide && tall && largest);
    EXPECT_EQ(wide->getDimensions(), Size(0, 0));
    EXPECT_EQ(tall->getFontSize(), 12.0f);
    EXPECT_EQ(largest->getFontSize(), 1024.0f);
    EXPECT_EQ(largest->getContentSize().width, 65536.0f);
    // One line per refused value makes five, so the label with tag 3 was accepted without a
    // complaint.
    EXPECT_EQ(m_errors.size(), 5u);
    const char* const refused[] = {"\"size\" of a Node cannot take \"3e9,10\"", "\"dimensions\" of a Label cannot take \"3e9,10\"",
                                   "\"fontSize\" of a Label cannot take \"1e20\"", "\"fontSize\" of a ControlButton cannot take \"1e20\"",
                                   "\"insets\" of a NineSliceSprite cannot take \"0,0,1e30,1\""};
    for (const char* part : refused) EXPECT_TRUE(logged(part)) << part;
}

TEST_F(LayoutReaderTest, ReadingTwiceGivesTwoIndependentTrees)
{
    write("Rows/Row.layout", R"(<timeline name="Show" duration="1"/><node kind="Node"><node kind="Node" tag="1"/></node>)");
    // Both trees are alive at the same time, as no frame ends in between. Otherwise the second
    // could reuse the first one's memory and comparing addresses would mean nothing.
    Node* first = read("Rows/Row");
    Node* second = read("Rows/Row");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->getChildByTag(1), second->getChildByTag(1));
    // Two null pointers would compare equal, so this also shows that at least one root carries a
    // user object.
    EXPECT_NE(first->getUserObject(), second->getUserObject());
    // If the trees shared the child, this new tag would make the lookup of tag 1 in the second
    // tree fail.
    first->getChildByTag(1)->setTag(2);
    EXPECT_NE(second->getChildByTag(1), nullptr);
}

} // namespace
