#pragma once

#include <filesystem>

#include "framework/models/base_model.h"

/// Models as XML files. A record is an element for each value, named after its kind:
/// `<object><string key="id">IGF-001</string><array key="co"><value>5</value></array></object>`.
/// Every failure but a missing file or resource is thrown.
namespace tollimo::Util {

std::string RecordToXML(const JsonObject& record);
JsonObject RecordFromXML(std::string_view xml);
/// None when there is no such file, or resource.
JsonObject RecordFromXMLFile(const std::filesystem::path& filePath);
JsonObject RecordFromXMLResource(const std::string& resourceName);
JsonObject RecordFromXMLFileOrResource(const std::string& resourceName);

void SerializeToXML(const BaseModel& obj, const std::filesystem::path& filePath);

template <class T>
std::shared_ptr<T> ModelOrNull(JsonObject record) {
  return record ? MakeModel<T>(std::move(record)) : nullptr;
}

template <class T>
std::shared_ptr<T> DeSerializeFromFile(const std::filesystem::path& filePath) {
  return ModelOrNull<T>(RecordFromXMLFile(filePath));
}

template <class T>
std::shared_ptr<T> DeSerializeFromResource(const std::string& resourceName) {
  return ModelOrNull<T>(RecordFromXMLResource(resourceName));
}

/// From the data folder if the file is there, else from the resources. The name begins with "/".
template <class T>
std::shared_ptr<T> DeSerializeGameResourceObject(const std::string& resourceName) {
  return ModelOrNull<T>(RecordFromXMLFileOrResource(resourceName));
}

}  // namespace tollimo::Util
