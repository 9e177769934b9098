/* Writes the bytes of OUTPUT_FILE, built into it, to standard output: the least a program can do
   to give a dialogue's output, linked to the shared C library as the programs are: the floor of a
   dynamic program. Built by bench/run:
     cc -O2 -DOUTPUT_FILE='"path"' c_writer.c */
#include <unistd.h>

__asm__(
    ".section .rodata\n"
    "output_bytes: .incbin \"" OUTPUT_FILE
    "\"\n"
    "output_end:\n"
    ".globl output_bytes_start, output_bytes_end\n"
    ".set output_bytes_start, output_bytes\n"
    ".set output_bytes_end, output_end\n"
    ".previous\n");
extern const char output_bytes_start[], output_bytes_end[];

int main(void) {
  const char* next = output_bytes_start;
  while (next < output_bytes_end) {
    const ssize_t written = write(STDOUT_FILENO, next, (size_t)(output_bytes_end - next));
    if (written <= 0) return 1;
    next += written;
  }
  return 0;
}
