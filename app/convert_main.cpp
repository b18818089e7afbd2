int main() { return 0; } // the command-line converter is being written
