#pragma once
// Stands in for the real message and input boxes: answers come from queues the test fills,
// and every box shown is recorded. An unexpected box is a test failure (answered Cancel).
#include "platform/Boxes.h"

#include <QString>
#include <deque>
#include <vector>

namespace testing_support {

class ScriptedBoxes : public platform::BoxDriver {
public:
    ScriptedBoxes();    // installs itself
    ~ScriptedBoxes() override;   // restores the previous driver

    void answerMessage(int answer);
    void answerInput(const QString& text);
    // A Cancel of the input box (the empty text).
    void cancelInput() { answerInput(QString()); }

    int message(const platform::MessageRequest& request) override;
    QString input(const platform::InputRequest& request) override;

    std::vector<platform::MessageRequest> messages;
    std::vector<platform::InputRequest> inputs;
    bool pendingAnswers() const { return !messageAnswers_.empty() || !inputAnswers_.empty(); }

private:
    platform::BoxDriver* previous_;
    std::deque<int> messageAnswers_;
    std::deque<QString> inputAnswers_;
};

}  // namespace testing_support
