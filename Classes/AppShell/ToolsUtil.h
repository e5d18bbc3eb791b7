#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace engine {
class Node;
class Sprite;
class Touch;
}

// Small operations that many screens repeat: slide and pop-up animations, sprites of sprite ids
// and careers, numbers as short texts, the text form of the player's pending guide types, the
// current time and text wrapped to a width. Static, stateless. Main thread only.
class ToolsUtil {
public:
    // Slides: direction 0 left, 1 right, 2 up, 3 down, of the shifted point against the place.
    static void setMoveOutAction(engine::Node* node, float delay, float distance, float duration, int direction);
    static void setExitOutAction(engine::Node* node, float delay, float distance, float duration, int direction);
    // Hides the node for the delay.
    static void setAppearOutAction(engine::Node* node, float delay);
    // Pop-up: adds the half-black backdrop (tag 10, z -1), and grows the node in when scale is true.
    static void setScaleAction(engine::Node* node, float delay, bool scale);
    static void setScaleAction(engine::Node* node, float delay, bool scale, bool backdrop);

    // Sprites; never null: a missing image gives an empty sprite.
    static engine::Sprite* createSpriteFromPng(int spriteId);
    static engine::Sprite* createSpriteFromPath(const std::string& path);
    static std::string spriteIdToReadImageName(int spriteId, const std::string& imageName);

    // Touch areas: whether the touch lies in the node's bounding box, wherever the node sits in
    // the tree. False for a null touch or node.
    static bool isTouchInNode(const engine::Touch* touch, const engine::Node* node);

    // Careers 0 to 5: the frame sprite (empty for any other career) and the display name (a copy;
    // empty for any other career)
    static engine::Sprite* getSiteSpriteByCareerType(int career);
    static std::string getCareerNameByCareerType(int career);

    // Numbers: in full below 100000, else in ten-thousands or hundred-millions with the unit text.
    static std::string convertNumberToUnit(std::int64_t count);
    static std::string intToString(int n);
    // The value of a text of decimal digits; -1 for any other character or a value beyond int.
    static int checkStringToInt(const std::string& text);

    // Guide types: the first type, then "!" and the second when it is not -1.
    static void splitGuideType(const std::string& text, int (&types)[2]);
    static std::string pickGuideType(const int (&types)[2]);

    // Time: the engine clock in whole seconds, and its local broken-down form (the C library's
    // shared record, overwritten by the next conversion)
    static std::int64_t getCurrentTime();
    static std::tm* getCurrentTimeInfo();

    // Wraps the text to the width (pixels, "helvetica" 18) in at most maxLines lines, each ended by
    // a line end once full; the rest is dropped. Lines break between whole UTF-8 characters.
    static void convertStringBySpecialLength(const std::string& text, std::string& out, float width, int maxLines);
};
