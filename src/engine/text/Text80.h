// Text80: a text of at most 80 single-byte characters. Storing a longer
// text keeps its first 80 characters, silently. Tokens, angle texts,
// coordinate texts, output lines and status lines are Text80 values; the
// fixed buffer keeps the per-point work free of heap allocations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Text80 {
public:
    static constexpr std::size_t Capacity = 80;

    constexpr Text80() = default;
    // Explicit: a text is cut to 80 characters only where the code says so.
    explicit Text80(std::string_view text) { Assign(text); }
    explicit Text80(const char* text) : Text80(std::string_view(text)) {}
    explicit Text80(const std::string& text) : Text80(std::string_view(text)) {}

    void Assign(std::string_view text);
    void Clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return chars_; }
    char operator[](std::size_t i) const { return chars_[i]; }
    std::string_view view() const { return {chars_, size_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }  // NOLINT

    friend bool operator==(const Text80& a, std::string_view b) { return a.view() == b; }

private:
    char chars_[Capacity] = {};
    std::uint8_t size_ = 0;
};
