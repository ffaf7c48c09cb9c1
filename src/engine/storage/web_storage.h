#pragma once
// In a browser the data folder is a copy in memory of the page's IndexedDB storage: after each
// change the files must be written back, or a closed tab loses them. Elsewhere this does nothing.

namespace ink {

// Starts writing the data folder back to the browser's storage (the page merges calls that
// come while a write is under way into one more write after it).
void PersistPlayerFiles();

}  // namespace ink
