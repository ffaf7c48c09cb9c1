// Node programs (tests, tools) see the host's environment, as native programs do: the assets
// folder, the video and audio drivers, the data folder. Node has no screen: SDL's dummy video
// driver unless another is asked for.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
  if (!ENV['SDL_VIDEODRIVER']) ENV['SDL_VIDEODRIVER'] = 'dummy';
});
