// A name in the possessive as the pages print it: "Emergency Savings' balance", "FNB's balance".
export function possessive(name: string): string {
  return /s$/i.test(name) ? `${name}'` : `${name}'s`;
}
