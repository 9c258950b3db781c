#include "edition_server/Site.h"

#include "platform/core/Value.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lumo {
namespace {

namespace fs = std::filesystem;

constexpr int found = 200;
constexpr int notFound = 404;

std::string readFile(const fs::path& file)
{
    std::ostringstream text;
    if (!(text << std::ifstream(file, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

std::string typeOf(const fs::path& file)
{
    static const Fields types{{".html", "text/html; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"}, {".svg", "image/svg+xml"}};
    return types.at(file.extension());
}

bool isMadeOf(const std::string& text, std::string_view letters, std::size_t fewest, std::size_t most)
{
    return text.size() >= fewest && text.size() <= most && text.find_first_not_of(letters) == std::string::npos;
}

/// The values of a query that a page may show. Those that end up in CSS, where escaping is no protection,
/// must have their proper form.
Fields acceptedValues(Fields query)
{
    std::erase_if(query, [](const auto& entry) {
        const auto& [key, value] = entry;
        if (key == "bgcolor" || key == "textcolor")
            return !isMadeOf(value, "0123456789ABCDEFabcdef", 6, 6);
        if (key == "width" || key == "icon_width" || key == "xram")
            return !isMadeOf(value, "0123456789", 1, 4);
        return key != "in_msg";
    });
    return query;
}

} // namespace

Site::Site(const fs::path& folder)
{
    const auto serve = [this](const fs::path& file) {
        std::string path = "/static/" + file.filename().string();
        files_[path] = {found, typeOf(file), readFile(file)};
        return path;
    };
    for (const fs::path& file : fs::directory_iterator(folder / "static"))
        serve(file);
    for (const fs::path& file : fs::directory_iterator(folder / "pages"))
        templates_[file.filename()] = readFile(file);

    const auto site = nlohmann::json::parse(readFile(folder / "site.json"));
    site.at("routes").get_to(routes_);
    site.at("adverts").get_to(adverts_);
    for (Fields& advert : adverts_) {
        advert["picture"] = serve(folder / advert.at("picture"));
        Fields& landing = routes_[advert.at("path")] = advert;
        landing["page"] = "landing.html";
    }
}

Answer Site::answer(const std::string& host, const std::string& path, const Fields& query) const
{
    if (files_.contains(path))
        return files_.at(path);
    if (!routes_.contains(path))
        return fill(notFound, {{"page", "missing.html"}});

    // A merge keeps what is already there, so a route's own values serve as defaults.
    Fields fields = acceptedValues(query);
    fields["host"] = host;
    fields.merge(Fields(routes_.at(path)));
    if (fields.contains("advert")) {
        // The game's random number, which is there to defeat caches, also picks the advert.
        std::vector<Fields> choice = advertsOf(fields["advert"]);
        fields.merge(choice.at(leadingInt(fields["xram"]) % choice.size()));
    }
    return fill(found, fields);
}

Answer Site::fill(int status, const Fields& settings) const
{
    Fields markup{{"head", templates_.at("head.html")}};
    for (const Fields& advert : adverts_)
        markup[advert.at("kind") + "_rows"] += fillTemplate(templates_.at("row.html"), advert);

    const std::string& page = settings.at("page");
    std::string body = fillTemplate(templates_.at(page), settings, markup);
    // A plain answer is used as it is, without the file's last line feed.
    if (body.ends_with('\n'))
        body.pop_back();
    return {status, typeOf(page), std::move(body)};
}

std::vector<Fields> Site::advertsOf(const std::string& kind) const
{
    std::vector<Fields> adverts = adverts_;
    std::erase_if(adverts, [&](const Fields& advert) { return advert.at("kind") != kind; });
    return adverts;
}

} // namespace lumo
