#pragma once

#include <stdexcept>
#include <string>

/// The program cannot go on. The message is one line that names the cause.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class System {
public:
    virtual ~System() = default;

    /// Milliseconds since the start.
    virtual double now() = 0;
    /// Uniform, from 0 up to but not including 1.
    virtual double random() = 0;
    /// Upper-cases by the Unicode mapping, and by the rules of the language last set.
    virtual std::string upperCase(const std::string& text) = 0;
    /// The code of the language whose texts are upper-cased from now on, such as "tr".
    virtual void setLanguage(const std::string& code) = 0;

    virtual void keepAwake() = 0;
    virtual void openLink(const std::string& address) = 0;
    /// Ends the program once the running callback has returned.
    virtual void quit() = 0;

    /// A line for developers about something that went as it should.
    virtual void trace(const std::string& line) = 0;
    /// A line about something that went wrong and was worked around.
    virtual void warn(const std::string& line) = 0;
};
