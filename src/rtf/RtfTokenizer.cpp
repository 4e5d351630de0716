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

// Bytes held ahead of each token when the input comes in pieces: enough for
// any common token, so that text is seldom parted; longer ones take more.
constexpr std::size_t kLookahead = 256;

} // namespace

void Tokenizer::takePiece()
{
    const std::size_t before = buffer_.size();
    // A source that gives nothing more must not keep the reading going.
    more_ = source_(buffer_) && buffer_.size() > before;
    input_ = buffer_;
}

bool Tokenizer::grow(std::size_t index)
{
    while (index >= input_.size() && more_)
        takePiece();
    return index < input_.size();
}

void Tokenizer::refill()
{
    // What is left of the buffer is at most a token's worth: moving it to
    // the front is cheap, and the buffer keeps its size.
    buffer_.erase(0, pos_);
    consumed_ += pos_;
    pos_ = 0;
    input_ = buffer_;
    while (more_ && buffer_.size() < kLookahead)
        takePiece();
}

Token Tokenizer::next()
{
    for (;;) {
        if (more_ && input_.size() - pos_ < kLookahead)
            refill();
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
            if (token.type != TokenType::End || !has(pos_))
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
    if (!has(pos_))
        return {};
    const char first = input_[pos_];
    if (!isLetter(first)) {
        ++pos_;
        if (first == '\'') {
            const int high = has(pos_) ? hexValue(input_[pos_]) : -1;
            const int low = has(pos_ + 1) ? hexValue(input_[pos_ + 1]) : -1;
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

    // Positions, not views: taking more pieces may move the buffer.
    const std::size_t start = pos_;
    while (has(pos_) && isLetter(input_[pos_]))
        ++pos_;
    const std::size_t nameLength = std::min(pos_ - start, kMaxWordLength);
    Token token = tokenOf(TokenType::ControlWord);

    const bool negative = has(pos_ + 1) && input_[pos_] == '-' && isDigit(input_[pos_ + 1]);
    if (negative)
        ++pos_;
    if (has(pos_) && isDigit(input_[pos_])) {
        constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
        std::int64_t value = 0;
        while (has(pos_) && isDigit(input_[pos_])) {
            if (value <= kLimit)
                value = value * 10 + (input_[pos_] - '0');
            ++pos_;
        }
        value = std::min(value, kLimit);
        token.parameter = static_cast<std::int32_t>(negative ? -value : value);
        token.hasParameter = true;
    }
    if (has(pos_) && input_[pos_] == ' ')
        ++pos_;

    if (input_.substr(start, nameLength) == "bin") {
        const std::size_t length = token.parameter > 0 ? static_cast<std::size_t>(token.parameter) : 0;
        if (length > 0)
            (void)has(pos_ + length - 1);
        const std::size_t available = std::min(length, input_.size() - pos_);
        Token data = tokenOf(TokenType::Binary);
        data.text = input_.substr(pos_, available);
        pos_ += available;
        return data;
    }
    token.text = input_.substr(start, nameLength);
    return token;
}

} // namespace velunor::rtf
