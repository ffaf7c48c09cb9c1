// Node programs (tests, tools) see the host's environment, as native programs do: the assets
// folder, the video and audio drivers, the data folder.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
