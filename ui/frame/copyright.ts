// The maker's line under the frame and at the end of each legal page.
export function copyrightLine(now = new Date()): string {
  return `© ${now.getFullYear()} QUOR`;
}
