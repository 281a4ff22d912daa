#pragma once
// A growable list that the save file stores as an object {"values": [...]}.

#include <vector>

namespace Nuvak::NuvakLib::DataStructures {

template <class T>
class SerializedList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
};

}  // namespace Nuvak::NuvakLib::DataStructures
