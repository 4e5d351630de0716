#pragma once
// Splits RTF source into tokens. Knows nothing of what control words mean,
// except \bin, whose data must be taken raw so it is never read as markup.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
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

// `text` stays valid until the next token is asked for.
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

    // Appends the next piece of the input to `buffer`; false once there is
    // none (a last piece may come with it).
    using PieceSource = std::function<bool(std::string& buffer)>;

    explicit Tokenizer(std::string_view input) : input_(input) {}

    // Input that arrives in pieces: only the bytes not yet tokenized are
    // held, so a large file need not be in memory at once. The tokens are
    // the same as for the whole input, except that text may come as more
    // tokens than one, as if a line end had parted it.
    explicit Tokenizer(PieceSource source) : source_(std::move(source)), more_(static_cast<bool>(source_)) {}

    Token next();
    // Bytes of the whole input before the next token.
    std::size_t position() const { return consumed_ + pos_; }

private:
    Token readControl();
    // Whether byte `index` of input_ is there, taking more pieces if need be.
    bool has(std::size_t index) { return index < input_.size() || (more_ && grow(index)); }
    bool grow(std::size_t index);
    // Drops the tokenized bytes and takes pieces until a token's worth is held.
    void refill();
    void takePiece();

    std::string_view input_;
    std::size_t pos_ = 0;
    PieceSource source_;
    bool more_ = false;
    std::string buffer_;       // what input_ views when the input comes in pieces
    std::size_t consumed_ = 0; // bytes dropped from buffer_'s front
};

} // namespace velunor::rtf
