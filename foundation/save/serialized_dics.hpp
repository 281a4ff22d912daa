#pragma once
// The closed dictionary and list forms the save file is made of.

#include <cstdint>
#include <string>

#include "foundation/save/serialized_dictionary.hpp"
#include "foundation/save/serialized_list.hpp"

namespace Nuvak::NuvakLib::DataStructures {

using StringStringSerializedDic = SerializedDictionary<std::string, std::string>;
using StringIntSerializedDic = SerializedDictionary<std::string, std::int32_t>;
using StringFloatSerializedDic = SerializedDictionary<std::string, float>;
using StringBoolSerializedDic = SerializedDictionary<std::string, bool>;
using StringLongSerializedDic = SerializedDictionary<std::string, std::int64_t>;
using StringStringListSerializedDic = SerializedDictionary<std::string, SerializedList<std::string>>;
using StringIntListSerializedDic = SerializedDictionary<std::string, SerializedList<std::int32_t>>;
using StringFloatListSerializedDic = SerializedDictionary<std::string, SerializedList<float>>;
using StringLongListSerializedDic = SerializedDictionary<std::string, SerializedList<std::int64_t>>;
using StringBoolListSerializedDic = SerializedDictionary<std::string, SerializedList<bool>>;
using StringToStringStringSerializedDic = SerializedDictionary<std::string, StringStringSerializedDic>;
using StringToStringIntSerializedDic = SerializedDictionary<std::string, StringIntSerializedDic>;
using StringToStringFloatSerializedDic = SerializedDictionary<std::string, StringFloatSerializedDic>;
using StringToStringBoolSerializedDic = SerializedDictionary<std::string, StringBoolSerializedDic>;
using IntFloatSerializedDic = SerializedDictionary<std::int32_t, float>;
using IntBoolSerializedDic = SerializedDictionary<std::int32_t, bool>;
using StringToIntFloatSerializedDic = SerializedDictionary<std::string, IntFloatSerializedDic>;
using StringToIntBoolSerializedDic = SerializedDictionary<std::string, IntBoolSerializedDic>;

}  // namespace Nuvak::NuvakLib::DataStructures
