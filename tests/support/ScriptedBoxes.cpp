/*
 * Takes the place of the platform's box driver while the object lives: a test queues answers, each
 * box shown takes the oldest of its kind, and the destructor puts the former driver back.
 */
#include "tests/support/ScriptedBoxes.h"

#include <gtest/gtest.h>

namespace testing_support {

// The former driver is fetched before this one is installed.
ScriptedBoxes::ScriptedBoxes() : previous_(platform::boxDriver())
{
    platform::setBoxDriver(this);
}

ScriptedBoxes::~ScriptedBoxes()
{
    platform::setBoxDriver(previous_);
}

void ScriptedBoxes::answerMessage(int answer)
{
    messageAnswers_.push_back(answer);
}

void ScriptedBoxes::answerInput(const QString& text)
{
    inputAnswers_.push_back(text);
}

int ScriptedBoxes::message(const platform::MessageRequest& request)
{
    // Recorded before the queue is checked, so an unexpected box is listed too.
    messages.push_back(request);
    if (messageAnswers_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return platform::Answer::Cancel;
    }
    const int answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

QString ScriptedBoxes::input(const platform::InputRequest& request)
{
    inputs.push_back(request);
    if (inputAnswers_.empty()) {
        ADD_FAILURE() << "unexpected input box: " << request.prompt.toStdString();
        return {};
    }
    // Copied first, since pop_front destroys the element.
    const QString answer = inputAnswers_.front();
    inputAnswers_.pop_front();
    return answer;
}

}  // namespace testing_support
