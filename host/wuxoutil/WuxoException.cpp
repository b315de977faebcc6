#include "host/wuxoutil/WuxoException.h"

namespace wuxo::exception {

WuxoException::WuxoException(wuxo_fehlercode fehlercode, const std::string& text)
    : std::runtime_error(text), fehlercode_(fehlercode) {}

WuxoException::~WuxoException() = default;

} // namespace wuxo::exception
