#pragma once
// Reads a tip file line by line, with byte-exact seeking for the quick start.
// A line ends at CR LF, at a lone CR or at a lone LF; a line break at the very
// end of the file makes no extra line. A UTF-8 byte-order mark at the start of
// the file is skipped. Lines come back as raw bytes (decode with TextEncoding).
// A failed read ends the file early; error() then tells why.
//
// A line longer than the buffer (a file of megabytes without a line break) is
// first measured, reading ahead through the buffer, and then read once into
// memory of exactly its size, which the caller may take over. While such a
// line is read, a callback lets the caller keep the window answering and stop.

#include "services/FileReading.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

class TipFileReader {
public:
    static constexpr std::size_t kBufferSize = 1 << 20;

    explicit TipFileReader(FileReading& files, std::size_t bufferSize = kBufferSize)
        : files_(files), bufferSize_(bufferSize)
    {}

    // False when the path is no regular file or cannot be opened.
    bool open(std::string_view path);
    bool isOpen() const { return file_ != nullptr; }
    void close();
    // The errno of the failed open or read; 0 while all went well.
    int error() const { return error_; }

    std::uint64_t length() const { return length_; }
    bool atEnd();

    // Moves the read position to the byte with this offset (0 = first byte).
    void seek(std::uint64_t offset);

    // The next line without its line break; the view stays valid until the
    // next call. False at the end of the file or when the read fails; a line
    // that a failed read cuts off is not handed on.
    bool nextLine(std::string_view& line);

    // Reads and drops the rest of the current line. False at the end of the file.
    bool skipLine();

    // The line nextLine() returned last, handed over without a copy, when it
    // was longer than the buffer; empty otherwise.
    std::string takeLongLine() { return std::move(longLine_); }

    // Called after each buffer's worth of a line longer than the buffer;
    // when it returns false, the read stops: nextLine() and skipLine() return
    // false, and so does everything after, and stopped() tells why.
    void whileReadingLongLines(std::function<bool()> keepGoing) { keepGoing_ = std::move(keepGoing); }
    bool stopped() const { return stopped_; }

    // Where the last line of the file begins; nothing for an empty file.
    std::optional<std::uint64_t> lastLineStart();

private:
    bool fill();
    bool scanLine(std::string_view* line);
    bool readLongLine(std::string_view* line, std::uint64_t lineStart, std::uint64_t searchFrom);
    std::optional<std::uint64_t> findLineEnd(std::uint64_t lineStart, std::uint64_t searchFrom);
    bool readRange(std::uint64_t from, std::uint64_t to, std::string& into);
    void skipLineBreak();
    bool readBlock(std::uint64_t offset, std::vector<char>& block);
    bool failed(const ReadResult& read);
    bool keepGoing();

    FileReading& files_;
    std::size_t bufferSize_;
    std::unique_ptr<InputFile> file_;
    std::uint64_t position_ = 0; // where the next read starts
    int error_ = 0;
    std::uint64_t length_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t readSize_ = 0; // small after a seek, growing while reading on
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool atFileStart_ = false;
    std::string longLine_; // a line longer than the buffer
    std::function<bool()> keepGoing_;
    bool stopped_ = false;
    // Known once lastLineStart() has looked: where the last line begins, and
    // where its text ends (before a line break that ends the file).
    std::optional<std::uint64_t> lastLine_;
    std::uint64_t lastLineEnd_ = 0;
};

} // namespace velunor
