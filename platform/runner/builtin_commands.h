#pragma once
// The runner's own commands and expectations, by subject. Only the tables
// in script_commands.cpp call these.
#include <map>
#include <string>

#include "platform/runner/script_commands.h"

namespace plat::builtin {

using CommandTable = std::map<std::string, CommandParser, std::less<>>;
using CheckTable = std::map<std::string, CheckParser, std::less<>>;

void addTimeCommands(CommandTable&);       // wait, timescale, clock
void addInputCommands(CommandTable&);      // key, axis
void addObjectCommands(CommandTable&);     // activate, deactivate, teleport, move
void addComponentCommands(CommandTable&);  // call, set
void addPrefCommands(CommandTable&);       // pref
void addExpectCommand(CommandTable&);      // expect

void addObjectChecks(CheckTable&);  // active, inactive, exists, missing, field
void addStateChecks(CheckTable&);   // timescale, scene, pref, static
void addLogChecks(CheckTable&);     // log, nolog

}  // namespace plat::builtin
