#pragma once

#include "edition_server/Template.h"

#include <filesystem>
#include <vector>

namespace lumo {

struct Answer {
    int status;
    std::string type;
    std::string body;
};

/// The edition's pages. Every file is read at the start, so no request ever reaches the file system.
class Site {
public:
    /// The folder holds site.json, the templates in pages/ and what is served as it is in static/.
    explicit Site(const std::filesystem::path& folder);

    Answer answer(const std::string& host, const std::string& path, const Fields& query) const;

private:
    /// `settings` name the template, and give the fields that it shows.
    Answer fill(int status, const Fields& settings) const;
    std::vector<Fields> advertsOf(const std::string& kind) const;

    Fields templates_;
    std::map<std::string, Answer> files_;
    std::map<std::string, Fields> routes_;
    std::vector<Fields> adverts_;
};

} // namespace lumo
