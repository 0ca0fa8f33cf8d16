#pragma once

#include <map>
#include <memory>
#include <string>

/// Base of the records that the quest store and the inbox file hold.
struct AbstractPersistentData {
    virtual ~AbstractPersistentData() = default;
};

using PersistentRecords = std::map<std::string, std::shared_ptr<AbstractPersistentData>>;
