#include "host/pages/navigation.h"

#include <string>

namespace quor {
namespace {

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// The program's own pages stay in the window, and so do blobs its pages made (a document
// preview) and WebKit's built-in PDF viewer, which shows a PDF blob in a frame of its own.
// Anything else would take the window away from the program.
Navigation navigation_for(std::string_view uri, std::string_view app_origin) {
  std::string own = std::string(app_origin) + "/";
  if (starts_with(uri, own) || starts_with(uri, "blob:" + own) ||
      starts_with(uri, "webkit-pdfjs-viewer://"))
    return Navigation::load;
  if (starts_with(uri, "https://") || starts_with(uri, "http://") || starts_with(uri, "mailto:"))
    return Navigation::system_browser;
  return Navigation::ignore;
}

}  // namespace quor
