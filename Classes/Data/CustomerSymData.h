#pragma once

#include "engine/base/Ref.h"

#include <string>

class Question;
enum CustomerServiceSystemEnum_Ask : int;
enum CustomerServiceSystemEnum_DealStatusType : int;
enum CustomerServiceSystemEnum_QuestionType : int;
enum CustomerServiceSystemEnum_UserType : int;

namespace engine {
class Array;
}

// One question of the player or one message of its thread, as a reply gave it; a field the
// reply left out keeps its default.
class CustomerSymData : public engine::Ref {
public:
    // The question's fields; `ask` is read only when `withAsk` (thread messages).
    static CustomerSymData* create(const Question& source, bool withAsk);
    bool init(const Question& source, bool withAsk);

    std::string id;
    std::string title;
    std::string content;
    std::string parent;
    // Shown as the server wrote it.
    std::string datetime;
    CustomerServiceSystemEnum_QuestionType type;
    CustomerServiceSystemEnum_UserType userType;
    CustomerServiceSystemEnum_DealStatusType deal;
    // Whether the player may ask again under this message.
    CustomerServiceSystemEnum_Ask ask;

protected:
    CustomerSymData();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The player's questions and the thread of the opened one, each newest reply first, with their
// paging. Both arrays retain their records.
class CustomerSymIndex : public engine::Ref {
public:
    static CustomerSymIndex* create();
    bool init();
    ~CustomerSymIndex() override;

    // A fresh question list: no questions, both pages 1, both flags down; the thread stays.
    void cleanData();

    engine::Array* indexList = nullptr;
    engine::Array* descList = nullptr;
    // The last page loaded of each list.
    int indexPageNo = 1;
    int descPageNo = 1;
    // No further page of each list.
    bool indexNoMore = false;
    bool descNoMore = false;

protected:
    CustomerSymIndex() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
