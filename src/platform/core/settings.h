// The working folder and its qev.ini.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/text.h"

namespace qev {

// A section of qev.ini, with the keys that QEV reads in it.
struct SettingsSection {
    const char* name;
    // None for [drives], whose keys are the drive letters, A to Z.
    std::vector<const char*> keys;
};

// Everything that qev.ini may hold. Any other section or key, a misspelt one above all, is refused by its line: taken
// as not there, a misspelt [server] would have a workstation make a company of its own beside the office's.
std::span<const SettingsSection> settings_sections();

class Settings {
public:
    // A missing qev.ini is an empty one; a line that cannot be read, or that holds what QEV does not read, is a Failure
    // that names it.
    explicit Settings(const Text& folder);

    const Text& folder() const { return folder_; }
    // A name relative to the working folder, made absolute.
    Text path_of(const Text& name) const;

    // Keys are "section/name", in any case.
    Text value(const Text& key, const Text& fallback = {}) const;
    void set(const Text& key, const Text& value);
    // Whether [server] gives a host or a database: the company is then on the server.
    bool names_a_server() const;
    // The schema of a server's company: [server] schema, or else public, never the one that the server's search path
    // finds first for its user, which may be another company's.
    Text server_schema() const;
    // A file of the folder that looks like qev.ini and is not (QEV.INI, qev.ini.txt), blank when there is none, or
    // when qev.ini is there.
    Text look_alike() const;
    // An environment variable of the process, unless "environment/" and its name has been set, as a test does.
    Text environment(const Text& name) const;
    // A file of the system, such as "/etc/fstab", unless "system/" and its path has been set, as a test does.
    Text system_file(const Text& path) const { return value("system/" + path, path); }

private:
    Text folder_;
    std::map<Text, Text> values_;
};

// What a workstation is known by: `variable` (QEV_PUESTO) when it is set, else the host's name without its domain; in
// capitals and at most 10 characters.
struct WorkstationName {
    Text name;
    // Where it was cut from a longer name, which another may share: what to do when the name is already in use. Blank
    // otherwise.
    Text cut_advice;
};
WorkstationName workstation_named(const std::optional<Text>& variable, const Text& host);
// This process's, from its environment and its host.
WorkstationName this_workstation();
Text workstation_name();

// The path of a file that ships with the program, such as "menu.qev".
Text resource_file(const Text& name);

}  // namespace qev
