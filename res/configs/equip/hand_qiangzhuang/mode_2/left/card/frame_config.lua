local root = {
	endX = 215.00,
	endY = 18.00,
	endIdx = 6,
	fallingIdx = 2,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 179.35,
			posY = 10.25,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 186.48,
			posY = 11.80,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 193.61,
			posY = 13.35,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 200.74,
			posY = 14.90,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 207.87,
			posY = 16.45,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 215.00,
			posY = 18.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 215.00,
			posY = 18.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 215.00,
			posY = 18.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root