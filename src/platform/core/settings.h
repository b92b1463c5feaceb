// The working folder and its qev.ini.
#pragma once

#include <map>

#include "platform/core/text.h"

namespace qev {

class Settings {
public:
    // A missing qev.ini is an empty one; a line that cannot be read is a Failure that names it.
    explicit Settings(const Text& folder);

    const Text& folder() const { return folder_; }
    // A name relative to the working folder, made absolute.
    Text path_of(const Text& name) const;

    // Keys are "section/name", in any case.
    Text value(const Text& key, const Text& fallback = {}) const;
    void set(const Text& key, const Text& value);
    // An environment variable of the process, unless "environment/" and its name has been set, as a test does.
    Text environment(const Text& name) const;
    // A file of the system, such as "/etc/fstab", unless "system/" and its path has been set, as a test does.
    Text system_file(const Text& path) const { return value("system/" + path, path); }

private:
    Text folder_;
    std::map<Text, Text> values_;
};

// QEV_PUESTO when it is set, else the host's name; in capitals and at most 10 characters.
Text workstation_name();

// The path of a file that ships with the program, such as "menu.qev".
Text resource_file(const Text& name);

}  // namespace qev
