#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

// A scenario file that cannot be read; the text names the file and, for a parse error, its line
// and column ("new_player.txtpb:12:5: ...").
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The replies of one scenario, by command, as serialised Response envelopes. A command's replies
// are given in turn and its last one is given again and again.
class Scenario {
public:
    // `name` is what errors call the text by.
    static Scenario parse(const std::string& text, const std::string& name);
    static Scenario load(const std::string& path);

    bool answers(int command) const { return m_replies.count(command) != 0; }
    // The next reply to the command; the caller asks only for commands the scenario answers.
    const std::string& next(int command);

private:
    struct Replies {
        std::vector<std::string> envelopes;
        std::size_t given = 0;
    };
    std::map<int, Replies> m_replies;
};

} // namespace standin
