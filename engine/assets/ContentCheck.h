#pragma once

#include "engine/assets/Assets.h"

#include <string>
#include <vector>

namespace fh {

class GameObject;

/// Loads all content and collects what is wrong with it. Components take part by overriding `Component::Validate`.
class ContentCheck {
public:
    /// Every problem found, each with its file and, where it has one, its line; by file and line.
    static std::vector<std::string> Run();

    void Require(bool condition, std::string_view problem);
    void RequireTranslation(std::string_view key);

    template <class T>
    void RequireAsset(std::string_view address) {
        RequireAsset(typeid(T), address);
    }
    void RequireAsset(const std::type_info& type, std::string_view address);

private:
    void Attempt(std::string subject, const std::function<void()>& step);
    void CheckTree(const std::string& file, const GameObject& root);
    void CheckLanguages();

    std::string _subject;
    std::vector<std::string> _problems;
};

} // namespace fh
