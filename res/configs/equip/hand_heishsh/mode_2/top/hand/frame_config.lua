local root = {
	plistName = "heishu/h_heishu_top_2.plist",
	delay = 0.05,
	width = 290.00,
	height = 180.00,
	frames = {
		{
			frameName = "h_heishu_top_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_heishu_top_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_heishu_top_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_heishu_top_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_heishu_top_2_05.png",
			posX = -8.00,
			posY = 14.00,
			scale = 1.02,
			rotation = 2.00
		},
		{
			frameName = "h_heishu_top_2_06.png",
			posX = -16.00,
			posY = 28.00,
			scale = 1.04,
			rotation = 4.00
		},
		{
			frameName = "h_heishu_top_2_07.png",
			posX = -24.00,
			posY = 42.00,
			scale = 1.06,
			rotation = 6.00
		},
		{
			frameName = "h_heishu_top_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root