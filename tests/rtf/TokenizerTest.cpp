#include "rtf/RtfTokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velunor::rtf {
namespace {

std::vector<Token> tokenize(std::string_view input)
{
    Tokenizer tokenizer(input);
    std::vector<Token> tokens;
    for (Token token = tokenizer.next(); token.type != TokenType::End; token = tokenizer.next())
        tokens.push_back(token);
    return tokens;
}

TEST(Tokenizer, ControlWordsTakeSignedParametersAndOneDelimitingSpace)
{
    const auto tokens = tokenize("\\b\\fs24 x\\li-360\\u-10179  y");
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[0].text, "b");
    EXPECT_FALSE(tokens[0].hasParameter);
    EXPECT_EQ(tokens[1].text, "fs");
    EXPECT_EQ(tokens[1].parameter, 24);
    EXPECT_EQ(tokens[2].text, "x");
    EXPECT_EQ(tokens[3].parameter, -360);
    EXPECT_EQ(tokens[4].parameter, -10179);
    EXPECT_EQ(tokens[5].type, TokenType::Text);
    EXPECT_EQ(tokens[5].text, " y"); // only the first space delimits
}

TEST(Tokenizer, OverlongWordsAndNumbersAreCappedNotFatal)
{
    const std::string longName(5000, 'a');
    const std::string input = "\\" + longName + "99999999999999999999x\\f-99999999999999 y";
    const auto tokens = tokenize(input);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].text.size(), Tokenizer::kMaxWordLength);
    EXPECT_EQ(tokens[0].parameter, 2147483647);
    EXPECT_EQ(tokens[1].text, "x");
    EXPECT_EQ(tokens[2].parameter, -2147483647);
    EXPECT_EQ(tokens[3].text, "y");
}

TEST(Tokenizer, SymbolsHexBytesAndLineEnds)
{
    const auto tokens = tokenize("a\r\nb\\'e4\\'C4\\~\\\n\\*\\\\");
    std::vector<TokenType> types;
    for (const Token& token : tokens)
        types.push_back(token.type);
    const std::vector<TokenType> expected = {TokenType::Text,          TokenType::Text,
                                             TokenType::HexByte,       TokenType::HexByte,
                                             TokenType::ControlSymbol, TokenType::ControlSymbol,
                                             TokenType::ControlSymbol, TokenType::ControlSymbol};
    EXPECT_EQ(types, expected);
    EXPECT_EQ(static_cast<unsigned char>(tokens[2].symbol), 0xE4);
    EXPECT_EQ(static_cast<unsigned char>(tokens[3].symbol), 0xC4);
    EXPECT_EQ(tokens[5].symbol, '\n'); // backslash before a line end
}

TEST(Tokenizer, NulBytesAreNotText)
{
    const std::string input("a\0b", 3);
    const auto tokens = tokenize(input);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].text, "a");
    EXPECT_EQ(tokens[1].text, "b");
}

TEST(Tokenizer, BinDataIsTakenRawAndClampedToTheInput)
{
    auto tokens = tokenize("\\bin4 {}\\\\x");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].type, TokenType::Binary);
    EXPECT_EQ(tokens[0].text, "{}\\\\");
    EXPECT_EQ(tokens[1].text, "x");

    tokens = tokenize("\\bin999999 ab");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].text, "ab");

    tokens = tokenize("\\bin-5 ab");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].text, "");
}

TEST(Tokenizer, TruncatedInputEndsCleanly)
{
    for (std::string_view input : {"\\", "\\'", "\\'4", "\\'4x", "\\fs-", "{\\"}) {
        SCOPED_TRACE(input);
        for (const Token& token : tokenize(input))
            EXPECT_NE(token.type, TokenType::HexByte);
    }
    const auto tokens = tokenize("\\'4x");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].text, "x");
}

using Tokens = std::vector<std::pair<TokenType, std::string>>;

// The tokens up to the end, consecutive texts joined: pieces may part a
// text, nothing else.
Tokens joinedTokens(Tokenizer& tokenizer)
{
    Tokens tokens;
    for (Token token = tokenizer.next(); token.type != TokenType::End; token = tokenizer.next()) {
        std::string text = token.type == TokenType::HexByte || token.type == TokenType::ControlSymbol
            ? std::string(1, token.symbol)
            : std::string(token.text);
        if (token.type == TokenType::ControlWord && token.hasParameter)
            text += "=" + std::to_string(token.parameter);
        if (token.type == TokenType::Text && !tokens.empty() && tokens.back().first == TokenType::Text)
            tokens.back().second += text;
        else
            tokens.emplace_back(token.type, std::move(text));
    }
    return tokens;
}

// `input` handed over in pieces of `size` bytes.
Tokens tokensInPieces(std::string_view input, std::size_t size)
{
    std::size_t given = 0;
    Tokenizer tokenizer([&](std::string& buffer) {
        const std::size_t n = std::min(size, input.size() - given);
        buffer.append(input.substr(given, n));
        given += n;
        return given < input.size();
    });
    Tokens tokens = joinedTokens(tokenizer);
    EXPECT_EQ(tokenizer.position(), input.size());
    return tokens;
}

TEST(Tokenizer, InputInPiecesGivesTheTokensOfTheWholeInput)
{
    // Words, numbers and \bin data longer than what is held ahead of a token,
    // and escapes and line ends at every cut.
    const std::string input = "{\\rtf1\\ansi Gr\\'fc\\'DFe\\\r\n\\~\\u-10179?\\" + std::string(300, 'a') +
        std::string(400, '9') + " x\\fs-" + std::string(300, '1') + "{\\*\\pict\\bin600 " +
        std::string(300, '}') + std::string(300, '\\') + "}\r\nText \\par" + std::string(1, '\0') + "\\'4}\\";
    Tokenizer wholeInput(input);
    const Tokens whole = joinedTokens(wholeInput);
    ASSERT_GT(whole.size(), 15u);
    for (std::size_t size : {1, 2, 3, 5, 64, 255, 256, 257, 1000, 5000}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(tokensInPieces(input, size), whole);
    }
}

TEST(Tokenizer, ASourceThatGivesNothingEndsTheInput)
{
    int calls = 0;
    Tokenizer tokenizer([&](std::string&) {
        ++calls;
        return true;
    });
    EXPECT_EQ(tokenizer.next().type, TokenType::End);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace velunor::rtf
