#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace wuxo {

using wuxo_fehlercode = std::int32_t;

namespace exception {

/// A failure that carries one of the host's error codes.
class WuxoException : public std::runtime_error {
public:
    WuxoException(wuxo_fehlercode fehlercode, const std::string& text);
    ~WuxoException() override;

    wuxo_fehlercode getFehlercode() const { return fehlercode_; }

private:
    wuxo_fehlercode fehlercode_;
};

} // namespace exception
} // namespace wuxo
