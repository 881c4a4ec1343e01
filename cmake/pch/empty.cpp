// Carries the shared precompiled header; the target has no code of its own.
