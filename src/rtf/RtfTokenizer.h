#pragma once
// Splits RTF source into tokens. Knows nothing of what control words mean,
// except \bin, whose data must be taken raw so it is never read as markup.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velunor::rtf {

enum class TokenType : std::uint8_t {
    GroupStart,    // {
    GroupEnd,      // }
    ControlWord,   // \word or \wordN; `text` is the name
    ControlSymbol, // \x for a non-letter x; `symbol` is x ('\n' for a backslash before CR or LF)
    HexByte,       // \'hh; `symbol` holds the byte
    Text,          // raw text without CR, LF or NUL; `text` is the bytes
    Binary,        // the data of \binN; `text` is the bytes
    End,
};

struct Token {
    TokenType type = TokenType::End;
    std::string_view text;
    std::int32_t parameter = 0;
    bool hasParameter = false;
    char symbol = 0;
};

class Tokenizer {
public:
    // Longer names are read to their end but kept at this length, so they
    // match no known word; numbers are read to their end and clamped to int32.
    static constexpr std::size_t kMaxWordLength = 32;

    explicit Tokenizer(std::string_view input) : input_(input) {}

    Token next();
    std::size_t position() const { return pos_; }

private:
    Token readControl();

    std::string_view input_;
    std::size_t pos_ = 0;
};

} // namespace velunor::rtf
