local root = {
	plistName = "heishu/h_heishu_bottom_2.plist",
	delay = 0.05,
	width = 254.00,
	height = 332.00,
	frames = {
		{
			frameName = "h_heishu_bottom_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_heishu_bottom_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_heishu_bottom_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_heishu_bottom_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_heishu_bottom_2_05.png",
			posX = 9.00,
			posY = -17.00,
			scale = 1.02,
			rotation = 2.00
		},
		{
			frameName = "h_heishu_bottom_2_06.png",
			posX = 18.00,
			posY = -34.00,
			scale = 1.04,
			rotation = 4.00
		},
		{
			frameName = "h_heishu_bottom_2_07.png",
			posX = 27.00,
			posY = -51.00,
			scale = 1.06,
			rotation = 6.00
		},
		{
			frameName = "h_heishu_bottom_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root