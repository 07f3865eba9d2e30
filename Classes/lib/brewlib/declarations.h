// Forward declarations of the foundation library.
#pragma once
