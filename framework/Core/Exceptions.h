// The module's error kinds. Each carries the fixed text it was raised with; argument errors
// also name the parameter, as the platform's argument errors do.
#pragma once

#include <stdexcept>
#include <string>

namespace QuenFramework {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] std::string Message() const { return what(); }
};

#define QUEN_DEFINE_EXCEPTION(Name, Base, DefaultText)                       \
    class Name : public Base {                                               \
    public:                                                                  \
        Name() : Base(DefaultText) {}                                        \
        explicit Name(const std::string& message) : Base(message) {}         \
    }

QUEN_DEFINE_EXCEPTION(InvalidOperationException, Exception, "Operation is not valid due to the current state of the object.");
QUEN_DEFINE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.");
QUEN_DEFINE_EXCEPTION(OverflowException, Exception, "Arithmetic operation resulted in an overflow.");
QUEN_DEFINE_EXCEPTION(UninitializedException, Exception, "The value was read before it was set.");
QUEN_DEFINE_EXCEPTION(RejectedExecutionException, Exception, "The task was rejected.");
QUEN_DEFINE_EXCEPTION(XmlSyntaxException, Exception, "Invalid syntax.");
QUEN_DEFINE_EXCEPTION(IOException, Exception, "I/O error occurred.");
QUEN_DEFINE_EXCEPTION(EndOfStreamException, IOException, "Unable to read beyond the end of the stream.");
QUEN_DEFINE_EXCEPTION(InvalidDataException, Exception, "Found invalid data while decoding.");
QUEN_DEFINE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.");
QUEN_DEFINE_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.");
QUEN_DEFINE_EXCEPTION(ObjectDisposedException, InvalidOperationException, "Cannot access a disposed object.");
QUEN_DEFINE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.");
QUEN_DEFINE_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.");
QUEN_DEFINE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.");
QUEN_DEFINE_EXCEPTION(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.");

#undef QUEN_DEFINE_EXCEPTION

// Argument errors: Message() is the text; ParamName() the parameter it names.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : Exception(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    [[nodiscard]] const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, const std::string& message = "Value cannot be null.")
        : ArgumentException(message, std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName,
                                         const std::string& message = "Specified argument was out of the range of valid values.")
        : ArgumentException(message, std::move(paramName)) {}
};

} // namespace QuenFramework
