# Sources of src/engine/audio (paths relative to src/engine): mixer, sources, headless output.
list(APPEND ENGINE_SOURCES
  audio/Audio.cpp
  audio/AudioBackend.cpp
  audio/AudioMixer.cpp
  audio/AudioSource.cpp
)
