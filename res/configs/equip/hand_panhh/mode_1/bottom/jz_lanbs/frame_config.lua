local root = {
	plistName = "xianxi/jz_lanbs_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_bottom_1_01.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_02.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_03.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_04.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_05.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_06.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_07.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_08.png",
			posX = -32.50,
			posY = 58.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_09.png",
			posX = 1.70,
			posY = 15.41,
			scale = 1.04,
			rotation = 6.00
		}
	}
}
return root