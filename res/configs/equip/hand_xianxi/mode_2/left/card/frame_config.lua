local root = {
	endX = 217.00,
	endY = 14.30,
	endIdx = 6,
	fallingIdx = 2,
	frames = {
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 174.07,
			posY = 4.97,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 182.65,
			posY = 6.83,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 191.24,
			posY = 8.70,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 199.83,
			posY = 10.57,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 208.41,
			posY = 12.43,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 217.00,
			posY = 14.30,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 217.00,
			posY = 14.30,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "LEFT",
			state = 36,
			col = 1,
			posX = 217.00,
			posY = 14.30,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root