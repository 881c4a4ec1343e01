#pragma once
// A list that owns its objects: clearing or destroying it frees every object it holds (empty slots
// are passed over).

#include <memory>
#include <vector>

template <class T>
using TAutoFreeList = std::vector<std::unique_ptr<T>>;
