#include "rtf/RtfTokenizer.h"

#include <algorithm>
#include <limits>

namespace velunor::rtf {
namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Bytes that never belong to a text token: markup, and the line ends and
// NULs that RTF ignores.
bool isTextStop(char c)
{
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n' || c == '\0';
}

Token tokenOf(TokenType type)
{
    Token token;
    token.type = type;
    return token;
}

} // namespace

Token Tokenizer::next()
{
    for (;;) {
        if (pos_ >= input_.size())
            return {};
        const char c = input_[pos_];
        switch (c) {
        case '{':
            ++pos_;
            return tokenOf(TokenType::GroupStart);
        case '}':
            ++pos_;
            return tokenOf(TokenType::GroupEnd);
        case '\\': {
            Token token = readControl();
            if (token.type != TokenType::End || pos_ >= input_.size())
                return token;
            continue; // a dropped, malformed \' escape
        }
        case '\r':
        case '\n':
        case '\0':
            ++pos_;
            continue;
        default: {
            const std::size_t start = pos_;
            const char* data = input_.data();
            while (pos_ < input_.size() && !isTextStop(data[pos_]))
                ++pos_;
            Token token = tokenOf(TokenType::Text);
            token.text = input_.substr(start, pos_ - start);
            return token;
        }
        }
    }
}

Token Tokenizer::readControl()
{
    ++pos_; // the backslash
    if (pos_ >= input_.size())
        return {};
    const char first = input_[pos_];
    if (!isLetter(first)) {
        ++pos_;
        if (first == '\'') {
            const int high = pos_ < input_.size() ? hexValue(input_[pos_]) : -1;
            const int low = pos_ + 1 < input_.size() ? hexValue(input_[pos_ + 1]) : -1;
            if (high < 0 || low < 0) {
                // Half an escape is no character: drop it and what digit there is.
                if (high >= 0)
                    ++pos_;
                return {};
            }
            pos_ += 2;
            Token token = tokenOf(TokenType::HexByte);
            token.symbol = static_cast<char>(high * 16 + low);
            return token;
        }
        Token token = tokenOf(TokenType::ControlSymbol);
        token.symbol = (first == '\r' || first == '\n') ? '\n' : first;
        return token;
    }

    const std::size_t start = pos_;
    while (pos_ < input_.size() && isLetter(input_[pos_]))
        ++pos_;
    Token token = tokenOf(TokenType::ControlWord);
    token.text = input_.substr(start, std::min(pos_ - start, kMaxWordLength));

    const bool negative = pos_ + 1 < input_.size() && input_[pos_] == '-' && isDigit(input_[pos_ + 1]);
    if (negative)
        ++pos_;
    if (pos_ < input_.size() && isDigit(input_[pos_])) {
        constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
        std::int64_t value = 0;
        while (pos_ < input_.size() && isDigit(input_[pos_])) {
            if (value <= kLimit)
                value = value * 10 + (input_[pos_] - '0');
            ++pos_;
        }
        value = std::min(value, kLimit);
        token.parameter = static_cast<std::int32_t>(negative ? -value : value);
        token.hasParameter = true;
    }
    if (pos_ < input_.size() && input_[pos_] == ' ')
        ++pos_;

    if (token.text == "bin") {
        const std::size_t length = token.parameter > 0 ? static_cast<std::size_t>(token.parameter) : 0;
        const std::size_t available = std::min(length, input_.size() - pos_);
        Token data = tokenOf(TokenType::Binary);
        data.text = input_.substr(pos_, available);
        pos_ += available;
        return data;
    }
    return token;
}

} // namespace velunor::rtf
