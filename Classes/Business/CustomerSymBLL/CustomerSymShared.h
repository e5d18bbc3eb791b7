#pragma once

#include "Scene/UI/CUIEditBoxImpl.h"

#include <array>
#include <cstddef>
#include <string>

class CUIEditBox;
class CustomerSymData;
class CustomerSymDataManager;
class HttpDelegate;
class ResponseHeader;
enum CustomerServiceSystemEnum_EvaluateType : int;
enum CustomerServiceSystemEnum_QuestionType : int;
enum RequestEnum_Command : int;

namespace engine {
class Node;
class Sprite;
class Touch;
} // namespace engine

// What the customer-service screens share: their requests, the bind-state road back to the
// settings, the refusal toast, the question box and the three-option choice. Main thread only.
namespace CustomerSymShared {

CustomerSymDataManager* data();
// The question at the row of the list, the message at the row of the thread; null outside.
CustomerSymData* questionAt(int row);
CustomerSymData* messageAt(int row);
// The question the player opened from the list; null when its row is outside the list.
CustomerSymData* openedQuestion();

// Requests, each built, sent for the delegate and released; no overlay is shown here.
void sendQuestion(HttpDelegate* delegate, CustomerServiceSystemEnum_QuestionType type, const std::string& parent,
                  const std::string& content);
void sendEvaluation(HttpDelegate* delegate, const std::string& questionId, CustomerServiceSystemEnum_EvaluateType verdict);
void sendQuestionList(HttpDelegate* delegate, int page);
void sendThread(HttpDelegate* delegate, const std::string& questionId, int page);
// Shows the overlay with its text and asks for the bind state of the player's account.
void sendBindState(HttpDelegate* delegate);

bool answers(RequestEnum_Command command, const ResponseHeader& header);
// A readable bind state shows the settings screen, which replaces the asking screen; an
// unreadable one (or another command's reply) does nothing.
void answerBindState(const ResponseHeader& header, const std::string& content);
// The last refusal's reason as a toast over the running scene; nothing when there is none.
void toastReason();

// A question's length in characters: the shortest that is sent, and the longest the box takes.
constexpr std::size_t kShortestQuestion = 2;
constexpr int kLongestQuestion = 200;
// The text key of what keeps the question from being sent ("NULL_TIPS" when empty,
// "LENGTH_TO_SMALL_TIPS" when shorter than kShortestQuestion characters); null when it may go.
const char* questionLengthProblem(const std::string& text);
// The question box over its frame (size, anchor, place) with the white placeholder and the typed
// text's font, holding at most kLongestQuestion characters; null without a frame.
CUIEditBox* createQuestionBox(const engine::Node* frame, CUIEditBoxInputMode inputMode);
// The first of the options, in order, whose picture holds the point where the touch is, with
// the mark moved onto it; -1, the mark left, when none does.
int touchedOption(const engine::Touch* touch, engine::Sprite* mark, const std::array<engine::Sprite*, 3>& options);
// The choice of the option touched, or `current` when the touch is on none.
template <class Choice>
Choice chosenOption(Choice current, const engine::Touch* touch, engine::Sprite* mark,
                    const std::array<engine::Sprite*, 3>& options, const std::array<Choice, 3>& choices)
{
    const int touched = touchedOption(touch, mark, options);
    return touched < 0 ? current : choices[static_cast<std::size_t>(touched)];
}

} // namespace CustomerSymShared
