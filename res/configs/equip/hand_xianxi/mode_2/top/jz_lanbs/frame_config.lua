local root = {
	plistName = "xianxi/jz_lanbs_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_top_2_01.png",
			posX = 29.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_02.png",
			posX = 29.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_03.png",
			posX = 29.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_04.png",
			posX = 29.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_05.png",
			posX = 21.07,
			posY = -29.75,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_06.png",
			posX = 12.64,
			posY = -15.00,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_07.png",
			posX = 4.21,
			posY = -0.25,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_top_2_08.png",
			posX = 29.50,
			posY = -44.50,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root